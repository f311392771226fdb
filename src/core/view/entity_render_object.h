#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/view/view_class.h"

namespace engine {
class Material;
class Renderer;
class Texture;
}  // namespace engine

namespace game {

class BaseEntity;
class ItemEntity;

// The view of an entity in the scene. It lives through many owners: the pools lend it out and take it back. It shares
// one material between its renderers, and writes a rotation or facing only when that differs from the last one written
// the same way. A position always lands, also where the physics step has moved the node since the last one.
class EntityRenderObject : public engine::Component {
public:
    static constexpr ViewKind KIND = ViewKind::Other;

    // Runs each time an entity takes the view, after SetOwner.
    virtual void Initialize() { InitTransform(); }
    // Every tick while lent out, and only in the arena.
    virtual void OnUpdate() {}

    // Null while pooled.
    BaseEntity* Owner() const { return _owner; }
    void SetOwner(BaseEntity* owner);
    // 0 without an owner.
    uint64_t GetEntityId() const;
    // The item that a blade cuts when it touches this view, if it shows one and that can be cut now.
    virtual ItemEntity* PickableItem() const { return nullptr; }

    void SetPosition(const engine::Vec3& position);
    void SetWorldPosition(const engine::Vec3& position);
    void SetRotation(const engine::Quat& rotation);
    void SetForward(const engine::Vec3& forward);
    // Keeps the world pose, unless there is an owner, whose local pose it then takes.
    void SetParent(engine::Node* parent);
    // These always write.
    virtual void SetLocalScale(float scale) { SetLocalScale(engine::Vec3(scale)); }
    virtual void SetLocalScale(const engine::Vec3& scale) { GetNode().SetLocalScale(scale); }
    virtual void SetLocalRotation(const engine::Quat& rotation) { GetNode().SetLocalRotation(rotation); }
    virtual void SetLocalRotation(const engine::Vec3& degrees) { GetNode().SetLocalEulerAngles(degrees); }

    const std::shared_ptr<engine::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material);
    void SetTexture(std::string_view name, std::shared_ptr<engine::Texture> texture);

    void OnCollisionEnter(const engine::Collision& collision) override { OnCollision(collision); }
    virtual void OnCollision(const engine::Collision& collision) = 0;

protected:
    void Awake() override;
    void InitTransform();
    // The plain meshes of its own node, then the skinned ones of everything under it.
    const std::vector<engine::Handle<engine::Renderer>>& Renderers() const { return _renderers; }

private:
    void CopyOwnerPose();

    engine::Quat _lastRotation = engine::IDENTITY;
    engine::Vec3 _lastForward;
    std::shared_ptr<engine::Material> _material;
    std::vector<engine::Handle<engine::Renderer>> _renderers;
    engine::Handle<BaseEntity> _owner;
};

}  // namespace game
