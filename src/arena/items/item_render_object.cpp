/*
 * Fits an arena item's scene node to its owner: a box gets a box collider, other types get the
 * mesh hull and a slicer. Awake prepares what a node keeps; Initialize chooses again for each new
 * owner, since type decides the collider. A rigid body is added later, when the item has to move.
 * Slicer, body and collider are handles, and the methods that use them do nothing while one is
 * empty.
 */
#include "arena/items/item_render_object.h"

#include "arena/items/item_entity.h"
#include "config/constants/define_layer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/slicing/cut_face_mapper.h"
#include "engine/physics/slicing/slicer.h"
#include "engine/render/renderer.h"

namespace game {

using namespace engine;

namespace {

constexpr float DRAG = 1;
constexpr float ANGULAR_DRAG = 0.5f;

// An existing box is returned as it stands, without a new fit. Otherwise the hull supplies the
// bounds, so the node needs the HullCollider that Awake adds.
BoxCollider& GetOrFitBox(Node& node) {
    if (auto* box = node.Get<BoxCollider>()) return *box;
    const Bounds bounds = node.Get<HullCollider>()->Shape().bounds;
    auto& box = node.Add<BoxCollider>();
    box.SetCenter(bounds.Center());
    box.SetSize(bounds.Size());
    return box;
}

}  // namespace

void ItemRenderObject::Awake() {
    EntityRenderObject::Awake();
    GetNode().GetOrAdd<CutFaceMapper>();
    _collider = &GetNode().GetOrAdd<HullCollider>();
}

ItemEntity* ItemRenderObject::ItemEntity() const {
    return dynamic_cast<game::ItemEntity*>(Owner());
}

ItemEntity* ItemRenderObject::PickableItem() const {
    game::ItemEntity* item = ItemEntity();
    return item && item->CanPick() ? item : nullptr;
}

void ItemRenderObject::Initialize() {
    EntityRenderObject::Initialize();
    if (!ItemEntity()) throw std::logic_error("only an item can own an item's view");
    const EItemType type = ItemEntity()->Type();
    Node& node = GetNode();

    // Its last owner may have been of another type.
    SetColliderEnable(false);
    if (type == EItemType::Box) {
        _slicer = nullptr;
        _collider = &GetOrFitBox(node);
    } else {
        _slicer = &node.GetOrAdd<Slicer>();
        _collider = node.Get<HullCollider>();
    }
    SetColliderEnable(type != EItemType::Show);
    node.SetLayerRecursively(DefineLayer::Item);
    InitMaterial();
}

// Records the first renderer's material as the reference that IsCombined compares with later.
// Without renderers nothing is recorded, and IsCombined answers false.
void ItemRenderObject::InitMaterial() {
    if (!Renderers().empty()) SetMaterial(Renderers().front()->GetMaterial());
}

bool ItemRenderObject::IsCombined() const {
    return !Renderers().empty() && Renderers().front()->GetMaterial() != Material();
}

void ItemRenderObject::Slice(const Vec3& inNormal, const Vec3& inPoint,
                             const std::function<void(const std::vector<SlicePiece>&)>& callback) {
    if (_slicer) callback(_slicer->Slice(inNormal, inPoint));
}

void ItemRenderObject::AddForce(const Vec3& force) {
    if (_rigidBody) _rigidBody->AddImpulse(force);
}

void ItemRenderObject::Dropping() {
    GetNode().SetLayerRecursively(DefineLayer::NoCollisionWeapon);
    AddRigidBody();
}

void ItemRenderObject::AddRigidBody() {
    if (_rigidBody) return;
    _rigidBody = &GetNode().GetOrAdd<Body>();
    if (const game::ItemEntity* item = ItemEntity(); item && item->runtime.config) {
        // A piece weighs its share of the whole: with a baseMass of 8 and a curMassPercent of 0.25
        // the body gets a mass of 2.
        _rigidBody->SetMass(item->runtime.curMassPercent * item->runtime.config->baseMass);
    }
    _rigidBody->SetDrag(DRAG);
    _rigidBody->SetAngularDrag(ANGULAR_DRAG);
}

void ItemRenderObject::RemoveRigidbody() {
    // Emptying the handle lets a later AddRigidBody pass its early return and set mass and drag
    // again.
    if (Body* body = std::exchange(_rigidBody, nullptr)) body->Destroy();
}

void ItemRenderObject::SetColliderEnable(bool enable) {
    if (_collider) _collider->SetEnabled(enable);
}

}  // namespace game
