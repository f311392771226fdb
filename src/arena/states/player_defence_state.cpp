/*
 * Brings a character to its guard size, then lets its spin run down. OnEnter starts the change and
 * freezes the animator; when the change ends, OnScaleFinish starts the guard clip and swaps hit
 * points and fight value. After that the spin slows on each tick, down to a floor that is lower
 * for a longer blade.
 */
#include "arena/states/player_defence_state.h"

#include "arena/character/player_entity.h"
#include "arena/match/battle_data.h"
#include "arena/match/match_entity.h"
#include "config/cast/player_config.h"
#include "config/constants/define_anim_name.h"

namespace game {

using namespace engine;

namespace {

constexpr float BLADE_SCALE = DefineConstant::BASE_WEAPON_SCALE;
// How much of the blade's growth the body takes on.
constexpr float BULK_PER_BLADE = 0.5f;

// How many times its usual size and mass a character is on guard.
float CalculateScale(const PlayerEntity& player) {
    // If BLADE_SCALE were 1, a blade of 3 would give (3 - 1) * 0.5 + 1 = 2, and one of 0.5 would
    // give 0.5. Both formulas give 1 at BLADE_SCALE, so there is no jump.
    const float blade = player.runtime.weaponTargetRate;
    return blade > BLADE_SCALE ? (blade - BLADE_SCALE) * BULK_PER_BLADE + 1 : blade / BLADE_SCALE;
}

float BodyScale(const PlayerEntity& player) {
    return CalculateScale(player) * DefineConstant::BASE_PLAYER_SCALE;
}

void SlowSpin(PlayerEntity& player) {
    const PlayerConfigItem& row = *player.Config();
    const float weight = std::max(player.WeaponLength() / BattleData::WeaponBaseLength(), 1.0f);
    const float slowest = row.endRotateSpeed / weight * BattleData::DefenceRotateFactor();
    // The damping is per tick. With a floor of 100 and a damp of 10, a speed of 105 becomes 100,
    // not 95.
    player.move.rotateSpeed = std::max(player.move.rotateSpeed - row.rotateDamp, slowest);
}

void CheckDirty(PlayerEntity& player) {
    if (!std::exchange(player.runtime.weaponDirty, false)) return;
    if (player.scale.Finish()) {
        player.SetLocalScale(BodyScale(player));
        player.SetWeaponScale(BLADE_SCALE);
        player.RecalculateDefenceProperty();
    } else {
        player.scale.targetPlayerScale = Vec3(BodyScale(player));
        player.scale.targetWeaponScale = BLADE_SCALE;
        // It becomes the hit points when the change of size ends.
        player.RecalculateAttackProperty();
    }
}

}  // namespace

void PlayerDefenceState::OnEnter(MatchEntity&, PlayerEntity& playerEntity) {
    playerEntity.SetVelocity({});
    playerEntity.move.rotateSpeed = playerEntity.Config()->startRotateSpeed;
    // If there is nothing to change, OnScaleFinish has already set the speed to 1, and stopping
    // the animator now would leave it stopped.
    if (InitScaleInfo(playerEntity, BodyScale(playerEntity), BLADE_SCALE, STANCE_FRAMES))
        playerEntity.SetAnimatorSpeed(0);
    playerEntity.SetMassRate(CalculateScale(playerEntity));
    playerEntity.SetWeaponTrailEnable(false);
}

void PlayerDefenceState::OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    if (!UpdateScale(playerEntity)) SlowSpin(playerEntity);
    CheckDirty(playerEntity);
    PlayerBaseState::OnUpdate(matchEntity, playerEntity);
}

void PlayerDefenceState::OnExit(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    playerEntity.move.rotateSpeed = 0;
    playerEntity.analysis.defenceTime = matchEntity.Time() - playerEntity.state.enterTime;
    ++playerEntity.analysis.defenceCount;
    playerEntity.SetMassRate(1);
}

void PlayerDefenceState::OnScaleFinish(PlayerEntity& playerEntity) {
    PlayerBaseState::OnScaleFinish(playerEntity);
    playerEntity.SetWeaponCollideEnable(true);
    playerEntity.SetNextAnimState(DefineAnimName::Defence);
    playerEntity.PlayNextAnim(true);
    playerEntity.SetAnimatorSpeed(1);
    // Must happen only once in each guard, as a second swap would undo the first.
    playerEntity.SwapHpAndFightValue();
}

}  // namespace game
