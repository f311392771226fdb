/*
 * Keeps a scene node in step with the entity it shows. Awake collects the renderers once, and
 * SetMaterial then hands the same material to each of them. InitTransform resets the node and the
 * remembered rotation and facing together, then copies the owner's position, rotation and scale.
 * The setters for rotation and facing compare with those remembered values, so the memory has to
 * match the node for a skipped write to be right.
 */
#include "core/view/entity_render_object.h"

#include "core/entity/base_entity.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

using namespace engine;

void EntityRenderObject::Awake() {
    for (const auto& component : GetNode().Components()) {
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) _renderers.push_back(renderer);
    }
    for (SkinnedMeshRenderer* renderer : GetNode().GetAllInChildren<SkinnedMeshRenderer>())
        _renderers.push_back(renderer);
    // Starts the memory from the node's real rotation, so the first SetRotation is compared with
    // what the node has.
    _lastRotation = GetNode().LocalRotation();
}

void EntityRenderObject::SetOwner(BaseEntity* owner) {
    _owner = owner;
}

uint64_t EntityRenderObject::GetEntityId() const {
    return _owner ? _owner->EntityId() : 0;
}

void EntityRenderObject::InitTransform() {
    // Memory and node get the same values before CopyOwnerPose, whose SetRotation would otherwise
    // compare with the previous owner's rotation. Without an owner the node stays at its parent's
    // origin, unrotated, and its scale is left as it was.
    _lastRotation = IDENTITY;
    _lastForward = FORWARD;
    GetNode().SetLocalPosition({});
    GetNode().SetLocalRotation(_lastRotation);
    CopyOwnerPose();
}

void EntityRenderObject::CopyOwnerPose() {
    if (!_owner) return;
    SetPosition(_owner->Position());
    SetRotation(_owner->LocalRotation());
    SetLocalScale(_owner->LocalScale());
}

void EntityRenderObject::SetPosition(const Vec3& position) {
    GetNode().SetLocalPosition(position);
}

void EntityRenderObject::SetWorldPosition(const Vec3& position) {
    GetNode().SetPosition(position);
}

void EntityRenderObject::SetRotation(const Quat& rotation) {
    if (Approximately(rotation, _lastRotation)) return;
    GetNode().SetLocalRotation(rotation);
    _lastRotation = rotation;
}

void EntityRenderObject::SetForward(const Vec3& forward) {
    if (Approximately(forward, _lastForward)) return;
    GetNode().SetForward(forward);
    _lastForward = forward;
}

void EntityRenderObject::SetParent(Node* parent) {
    GetNode().SetParent(parent, Keep::World);
    CopyOwnerPose();
}

void EntityRenderObject::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (material == _material) return;
    _material = std::move(material);
    for (Renderer* renderer : _renderers) {
        // The handles were taken in Awake, so one whose renderer has since gone is passed over.
        if (renderer) renderer->SetMaterial(_material);
    }
}

void EntityRenderObject::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    if (_material) _material->SetTexture(name, std::move(texture));
}

}  // namespace game
