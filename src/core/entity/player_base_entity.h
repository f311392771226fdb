#pragma once

#include <span>
#include <string_view>

#include "core/entity/base_entity.h"
#include "core/entity/player_components.h"

namespace engine {
struct ContactPoint;
}

namespace game {

class BasePlayerRenderObject;
class ItemEntity;

// A character of any mode: its table rows, its animation, and the blade and headgear that it loads onto its view.
// Whatever reaches the view does nothing without one.
//
// For a strike a mode switches the blade's collider on, and calls CheckCollisionResponse every tick. The blade then
// reports what it has begun to touch to the Deal hooks, to which the mode gives their meaning.
class PlayerBaseEntity : public BaseEntity {
public:
    // Fills in the rows. It loads nothing.
    virtual void Initialize(int playerId, int weaponId);
    // Also loads nothing: follow it with LoadWeapon.
    void SetWeapon(int weaponId);
    const PlayerConfigItem* Config() const { return baseComponent.playerConfig; }
    const WeaponConfigItem* WeaponConfig() const { return baseComponent.weaponConfig; }
    const ModelConfigItem* WeaponModel() const { return baseComponent.weaponModel; }

    BasePlayerRenderObject* CharacterView() const { return _renderObject; }
    void OnResourceLoaded(EntityRenderObject* renderObject) override;
    void OnDisappear() override;
    void LoadWeapon();
    void LoadAttachment();

    // The blade

    // Whether the blade takes part in hits at all.
    virtual bool ResponseCollide() const { return false; }
    // Whether the part of the strike that can hit is over.
    virtual bool IsAttackCollisionCheckOver() const { return false; }
    virtual bool IsAttack() const { return false; }
    virtual void DealWeaponToWeaponCollision(PlayerBaseEntity&) {}
    virtual void DealWeaponToItemCollision(ItemEntity&, std::span<const engine::ContactPoint>) {}
    virtual void DealWeaponToPlayerCollision(PlayerBaseEntity&) {}
    virtual void CheckHitFloorEffect(const engine::Vec3&) {}
    virtual void OnWeaponCollision() {}
    // Either way the blade forgets what it has touched so far.
    virtual void SetWeaponCollideEnable(bool enable);
    void CheckCollisionResponse();

    // The body and the voice

    void SetVelocity(const engine::Vec3& velocity);
    void MoveTo(const engine::Vec3& targetPos);
    void SetBodyGroup(uint64_t group);
    void SetBodyPassedLayers(uint32_t layers);
    void PlayAudio(std::string_view audioName, bool isLoop = false);
    void PlayAudio(int audioId, bool isLoop = false);
    void PlayPlayerAudio(std::string_view audioName, bool isLoop = false);
    void PlayPlayerAudio(int audioId, bool isLoop = false);

    // Animation

    void SetNextAnimState(std::string_view stateName) { anim.nextAnimState = stateName; }
    // Plays the state set last, unless it is playing already.
    void PlayNextAnim(bool crossFade);
    // Cross-fades without recording the state.
    void ForcePlayAnim(std::string_view nextStateName);
    void PlayMoveAnimation(std::string_view stateName);
    // Swaps the clip and carries on from the same point.
    void SyncAnimation(std::string_view newAnimName);
    bool IsAnimCompleted() const;
    float GetAnimProgress() const;
    void SetAnimatorSpeed(float speed);

    BasePlayerComponent baseComponent;
    PlayerAnimComponent anim;
    PlayerCollisionComponent collision;

protected:
    PlayerBaseEntity() = default;

private:
    void LoadWeaponTexture(const ModelConfigItem& model, engine::Node& weapon);

    engine::Handle<BasePlayerRenderObject> _renderObject;
};

}  // namespace game
