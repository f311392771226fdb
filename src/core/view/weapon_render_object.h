#pragma once

#include <vector>

#include "core/view/entity_render_object.h"
#include "engine/physics/collision.h"

namespace engine {
class BoxCollider;
class TrailRenderer;
}  // namespace engine

namespace game {

class PlayerBaseEntity;

// The blade in a character's hand. It grows by scaling as a whole, draws one of two trails, and gathers what it
// touches during a strike for the character to judge. It belongs to its character's view and is not pooled alone.
class WeaponRenderObject : public EntityRenderObject {
public:
    static constexpr ViewKind KIND = ViewKind::Weapon;

    // Leaves the pose alone, which is the hand's.
    void Initialize() override;
    void OnUpdate() override;

    // The owner, as a character.
    PlayerBaseEntity* Player() const;

    void InitBoxCollider();
    // The hit box keeps the same margin beyond the model at every scale.
    void OnScaleModify(float scale);
    const engine::Vec3& CollideSize() const { return _currentColliderSize; }
    // How the blade lies in the hand during a strike.
    void SetBaseLocalRotation(const engine::Quat& localRotation) { _localRotation = localRotation; }

    engine::Node* TrailTransform() const;
    // Ignored while the speed trail is in use.
    void SetTrailEnable(bool enable);
    void SwitchToNormalTrail();
    void SwitchToSpeedTrail(const engine::Color& color);
    // Only characters leave after-images; a blade has none to switch.
    void SetTrailEffectEnable(bool) {}

    // Either way it forgets what it has gathered.
    void SetColliderEnable(bool enable);
    // Reports each gathered contact to the character, once, and forgets it.
    void CheckCollisionResponse();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    // Reports one contact at once, without gathering it.
    void OnCollision(const engine::Collision& collision) override;

protected:
    void Awake() override;

private:
    void Report(const engine::Collision& collision) const;
    void Forget(const engine::Collision& collision);

    engine::Handle<engine::TrailRenderer> _trail;
    engine::Handle<engine::TrailRenderer> _normalTrail;
    engine::Handle<engine::TrailRenderer> _speedTrail;
    engine::Handle<engine::BoxCollider> _collider;
    engine::Vec3 _baseColliderSize{1};
    engine::Vec3 _currentColliderSize{1};
    engine::Quat _localRotation = engine::Euler(0, 15, 180);
    std::vector<engine::Collision> _attackCollideEntitis;
};

}  // namespace game
