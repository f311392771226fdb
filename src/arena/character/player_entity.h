#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "arena/buffs/player_buff.h"
#include "arena/character/fight_components.h"
#include "arena/character/show_components.h"
#include "arena/robots/agent_component.h"
#include "arena/states/player_state.h"
#include "core/entity/player_base_entity.h"

namespace game {

class PlayerRenderObject;
enum class EBuffType;

// The character that swings a blade: the player, a robot or a copy in the arena, a figure in a window, a worker on the
// stage or the gacha's host. Whoever makes it (with make_shared) gives it a view and a state machine.
//
// Its calls that reach the view store their value first, so that a view which arrives later picks it up.
class PlayerEntity : public PlayerBaseEntity {
public:
    static constexpr int NO_BUFF_STATE = -1;

    // An id without a row is logged and gives the default, except that KnownRow::NO_WEAPON means empty hands.
    PlayerEntity(int playerId, int weaponId);

    // Roles

    // The player's own character in the present arena. Null when there is none.
    static PlayerEntity* Self();
    bool IsSelf() const { return this == Self(); }
    bool IsAgent() const { return agent.has_value(); }
    bool IsHarmonic() const { return runtime.isHarmonic; }
    void InitAsSelf();
    // An id without a row takes the easiest robot's.
    void InitAsAgent(int robotId);
    void InitAsHormonic() { runtime.isHarmonic = true; }
    // Whether the two are a character and its copy, or two of its copies. Those never fight.
    bool HarmonicCheck(const PlayerEntity& other) const;

    const std::string& Name() const { return property.name; }
    void SetName(std::string_view name);
    // The player's name, and the bonuses of their levels, skin and blade.
    void LoadProperty();
    // The bonus of a level: 0 is speed, 1 attack and 2 income while away.
    static float CalculatePropertyRate(int index, int level);

    // State and input

    // Ignored once Dead is current or pending, whichever machine drives the character.
    void SetNextState(framework::StateId stateId);
    void OnPlayerDead(uint64_t attacker);
    void OnDropFloor();
    bool IsDead() const { return state.curState == EPlayerState::Dead || runtime.hp <= 0; }
    bool WillDead() const { return state.nextState == EPlayerState::Dead || runtime.hp <= 0; }
    bool IsAttack() const override { return state.curState == EPlayerState::Attack || IsSpecialAttack(); }
    // Whether it walks with its input.
    bool ReceiveInput() const { return IsAttack(); }
    bool IsSpecialAttack() const;
    bool IsEnterDefence() const { return state.curState == EPlayerState::Defence; }
    bool IsFlick() const { return state.curState == EPlayerState::Flick; }
    bool IsExplosion() const { return state.curState == EPlayerState::Explosion; }
    bool CanHit() const;
    bool IsProtected() const;
    void AddProtectedTime(float time);

    // For this character and its living copies.
    void SetPlayerInput(bool touched, const engine::Vec2& moveDir);
    void SetInput(bool touched, const engine::Vec2& moveDir);
    void SetTargetForward(const engine::Vec2& dir) { move.targetForward = {dir.x, 0, dir.y}; }
    void SetTargetForward(const engine::Vec3& targetForward) { move.targetForward = targetForward; }

    // Attributes. The named ones include the buffs.

    float GetAttribute(EAttribute attribute) const { return property.attributes.Get(attribute); }
    void SetAttribute(EAttribute attribute, float value) { property.attributes.Set(attribute, value); }
    float GetBuffAttribute(EAttribute attribute) const { return buff.attributes.Get(attribute); }
    void ModifyBuffAttribute(EAttribute attribute, float value);
    float MoveSpeed() const;
    float AttackAnimSpeed() const { return Buffed(EAttribute::AttackAnimSpeed); }
    float ItemSliceRate() const { return Buffed(EAttribute::SliceRate); }
    float AttackPlayerScale() const { return Buffed(EAttribute::AttackPlayerScale); }
    float WeaponLength() const { return Buffed(EAttribute::WeaponLength); }
    // Without the buffs.
    float NormalWeaponLength() const { return GetAttribute(EAttribute::WeaponLength); }
    float Damage() const { return WeaponLength() * property.attackRate; }

    // A character and its copies always have one length, whichever of them is told.
    void SetWeaponLength(float length);
    void ModifyWeaponLength(float length) { SetWeaponLength(NormalWeaponLength() + length); }
    // For this character alone.
    void ResponseWeaponLength(float length);
    // The fight value and the hit points follow the blade only when a state asks for it.
    void RecalculateAttackProperty() { runtime.fightValue = BladeValue(); }
    void RecalculateDefenceProperty() { runtime.hp = BladeValue(); }
    void SwapHpAndFightValue() { std::swap(runtime.hp, runtime.fightValue); }
    void RecalculateAgentCheckArea();
    void ReloadWeapon(int weaponId);

    // Hits

    bool ResponseCollide() const override { return !IsDead() && runtime.collide; }
    bool IsAttackCollisionCheckOver() const override { return runtime.isAttackCollisionCheckOver; }
    void DealWeaponToWeaponCollision(PlayerBaseEntity& other) override;
    void DealWeaponToItemCollision(ItemEntity& item, std::span<const engine::ContactPoint> contactPoints) override;
    void DealWeaponToPlayerCollision(PlayerBaseEntity& other) override;
    void CheckHitFloorEffect(const engine::Vec3& position) override;
    void OnWeaponCollision() override;
    void DealPlayerWallCollision(const engine::ContactPoint& point);
    // A worker has walked up to the blade on the forge, and starts to hammer it.
    void DealPlayerShowWeaponCollision();
    void OnHit(uint64_t attacker, int damage);
    // Throws this character away from `other`.
    void ExplosionBy(const PlayerEntity& other);
    void ShakeCamera() const;

    // Buffs. Each search gives the oldest match or null, which is good until the next buff step.

    // From a box. A thrown blade does not go with a whirlwind or another body size, so this may refuse it or end it.
    void AddBuffs(int buffId);
    // Without those rules.
    void AddExtraBuff(int buffId);
    PlayerBuff* GetBuff(int id);
    PlayerBuff* GetGroupBuff(int buffGroup);
    PlayerBuff* GetStateBuff(EPlayerState target);
    bool HasBuff(EBuffType buffType, int attrValue);
    // One that raises the attribute, or with `up` false one that lowers it.
    PlayerBuff* TryGetBuff(EBuffAttribute attributeType, bool up);
    // The state that a buff holds it in, or NO_BUFF_STATE.
    int GetBuffState();

    void OnEnableBuff(const BuffConfigItem& buffConfig);
    void OnDisableBuff(const BuffConfigItem& buffConfig);
    // The last buff has gone.
    void OnBuffClear();
    // Stops every effect of its buffs.
    void OnPlayerExit();

    // The view

    void OnResourceLoaded(EntityRenderObject* renderObject) override;
    void OnDisappear() override;
    // In the world.
    engine::Vec3 RenderPosition() const;
    engine::Vec3 WeaponForward() const;
    void SetWeaponCollideEnable(bool enable) override;
    void SetWeaponScale(float weaponScale);
    void SetWeaponLayer(int layer);
    void SetWeaponActive(bool active);
    void SetWeaponTrailEnable(bool enable);
    void SetBoxColliderEnable(bool enable);
    // As a multiple of its row's mass.
    void SetMassRate(float rate);
    // A push that dies away evenly over that many ticks.
    void SetCollisionVelocity(const engine::Vec3& velocity, int frameCount);
    void SetAreaColor(const engine::Color& innerColor, const engine::Color& outColor);
    void SetAttackNoticeActive(bool active);
    void SetWeaponFly();
    void SetWeaponAttach();
    void SetWeaponRotation(const engine::Quat& rotation);
    void SetWeaponPosition(const engine::Vec3& position);

    PlayerRuntimeComponent runtime;
    PlayerInputComponent input;
    PlayerMoveComponent move;
    PlayerScaleComponent scale;
    PlayerExplosionComponent explosion;
    PlayerPropertyComponent property;
    PlayerAnalysisComponent analysis;
    PlayerAttackComponent attack;
    PlayerDropComponent drop;
    PlayerBuffComponent buff;
    PlayerFlyKnifeComponent flyKnife;
    PlayerHarmonicComponent harmonic;
    // Only a robot has one.
    std::optional<PlayerAgentComponent> agent;
    PositionTranComponent showFly;
    PositionTranComponent showMove;
    PlayerShowProperty showProperty;
    PlayerShowMergeFlyComponent mergeFly;
    PlayerForgeEnterCompleteComponent forgeEnterComplete;
    DuckComponent duck;

private:
    float Buffed(EAttribute attribute) const { return GetAttribute(attribute) + GetBuffAttribute(attribute); }
    int BladeValue() const;
    void InitBaseAttributes();
    void OnWeaponLengthModify();
    void RecalculateModifyFactor();
    void RecalculateWeaponRate();

    PlayerEntity* AsOpponent(PlayerBaseEntity& other) const;
    void Parry();
    void SliceItem(ItemEntity& item, std::span<const engine::ContactPoint> contactPoints);
    void OpenBox(ItemEntity& box);

    void QueueBuff(int buffId);
    void PlayBuffEffect(PlayerBuffComponent::Effects& effects, int buffId, std::string_view effectName,
                        const BuffConfigItem& buffConfig, bool isPlayer, bool followTarget);
    framework::EffectItem* StartBuffParticles(std::string_view effectName, bool isPlayer, bool followTarget) const;
    void StopBuffEffect(PlayerBuffComponent::Effects& effects, int buffId, bool isPlayer);

    engine::Handle<PlayerRenderObject> _renderObject;
};

// The order of the leaderboard: the longest blade first, not counting buffs.
struct PlayerRankComparer {
    // Below 0 when `lhs` comes first.
    static int Compare(const PlayerEntity& lhs, const PlayerEntity& rhs) {
        const float left = lhs.NormalWeaponLength();
        const float right = rhs.NormalWeaponLength();
        return (right > left) - (right < left);
    }
};

}  // namespace game
