#pragma once

#include <functional>
#include <vector>

#include "core/view/entity_render_object.h"

namespace engine {
class Body;
class Collider;
class Slicer;
struct SlicePiece;
}  // namespace engine

namespace game {

// The view of an item. A box has a box collider; anything else has the hull of its mesh and can be cut. It stands
// still until it is given a body.
class ItemRenderObject : public EntityRenderObject {
public:
    static constexpr ViewKind KIND = ViewKind::Item;

    void Initialize() override;
    // The owner, as an item.
    game::ItemEntity* ItemEntity() const;
    game::ItemEntity* PickableItem() const override;

    // Calls back at once with the pieces, none for a miss. A cut view is destroyed. A box does not call back.
    void Slice(const engine::Vec3& inNormal, const engine::Vec3& inPoint,
               const std::function<void(const std::vector<engine::SlicePiece>&)>& callback);
    // An impulse.
    void AddForce(const engine::Vec3& force);
    void Dropping();
    void AddRigidBody();
    void RemoveRigidbody();
    void SetColliderEnable(bool enable);
    void InitMaterial();
    // Whether it has been given the material of an atlas since.
    bool IsCombined() const;

    // It is the blade that deals with a touch.
    void OnCollision(const engine::Collision&) override {}

protected:
    void Awake() override;

private:
    engine::Handle<engine::Slicer> _slicer;
    engine::Handle<engine::Body> _rigidBody;
    engine::Handle<engine::Collider> _collider;
};

}  // namespace game
