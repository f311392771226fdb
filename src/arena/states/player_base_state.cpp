/*
 * Holds the behaviour that other states build on. A change of stance is set up once by
 * InitScaleInfo and carried on by UpdateScale, one step a tick, with its progress kept in the
 * character's scale component. OnScaleFinish is virtual, so both of them reach the running state's
 * own finishing work.
 */
#include "arena/states/player_base_state.h"

#include "arena/character/move_system.h"
#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"

namespace game {

using namespace engine;

namespace {

constexpr float UNSEEN_SCALE_CHANGE = 0.02f;

void ApplyScale(PlayerEntity& playerEntity) {
    playerEntity.SetLocalScale(playerEntity.scale.currentPlayerScale);
    playerEntity.SetWeaponScale(playerEntity.scale.currentWeaponScale);
}

}  // namespace

void PlayerBaseState::OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    MoveSystem::CheckPlayerInput(matchEntity, playerEntity);
}

void PlayerBaseState::Reset(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    playerEntity.state.enterTime = matchEntity.Time();
}

bool PlayerBaseState::CanChangeStance(const PlayerEntity& playerEntity) {
    switch (static_cast<EPlayerState>(playerEntity.state.curState.value)) {
        case EPlayerState::None:
        case EPlayerState::Attack:
        case EPlayerState::Defence:
        case EPlayerState::Show:
        case EPlayerState::Flick:
        case EPlayerState::Dropped:
            return true;
        default:
            return false;
    }
}

void PlayerBaseState::CheckMoving(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    // Without input the last target stays, so a turn already begun goes on.
    if (playerEntity.input.IsMoving()) playerEntity.SetTargetForward(playerEntity.input.moveDir);
    MoveSystem::RotateToTarget(matchEntity, playerEntity);
}

bool PlayerBaseState::InitScaleInfo(PlayerEntity& playerEntity, float playerTargetScale, float weaponTargetScale,
                                    int frame) {
    PlayerScaleComponent& scale = playerEntity.scale;
    scale.remainFrame = frame;
    scale.targetPlayerScale = Vec3(playerTargetScale);
    scale.currentPlayerScale = playerEntity.LocalScale();
    scale.targetWeaponScale = weaponTargetScale;
    scale.currentWeaponScale = playerEntity.runtime.weaponCurrentScale;

    const Vec3 bodyChange = scale.targetPlayerScale - scale.currentPlayerScale;
    const float bladeChange = scale.targetWeaponScale - scale.currentWeaponScale;
    // frame must not be 0, as the change is divided by it: from 1 to 2 in 20 ticks is 0.05 a tick.
    scale.playerStep = bodyChange / static_cast<float>(frame);
    scale.weaponStep = bladeChange / static_cast<float>(frame);
    if (SqrLength(bodyChange) >= UNSEEN_SCALE_CHANGE && std::abs(bladeChange) >= UNSEEN_SCALE_CHANGE) return true;
    scale.remainFrame = 0;
    // Runs the override before returning, so the caller's OnEnter continues with the finishing
    // work already done.
    OnScaleFinish(playerEntity);
    return false;
}

bool PlayerBaseState::UpdateScale(PlayerEntity& playerEntity) {
    PlayerScaleComponent& scale = playerEntity.scale;
    if (scale.Finish()) return false;
    // The last tick lands on the target instead of adding a step, so rounding and a target moved
    // on the way leave no gap. It still returns true.
    if (--scale.remainFrame == 0) {
        OnScaleFinish(playerEntity);
    } else {
        scale.currentPlayerScale += scale.playerStep;
        scale.currentWeaponScale += scale.weaponStep;
        ApplyScale(playerEntity);
    }
    return true;
}

void PlayerBaseState::OnScaleFinish(PlayerEntity& playerEntity) {
    PlayerScaleComponent& scale = playerEntity.scale;
    scale.currentPlayerScale = scale.targetPlayerScale;
    scale.currentWeaponScale = scale.targetWeaponScale;
    ApplyScale(playerEntity);
}

void PlayerBaseState::PlayNextAnim(MatchEntity&, PlayerEntity& playerEntity) {
    PlayerAnimComponent& anim = playerEntity.anim;
    // Keeps the remainder below from dividing by 0.
    if (anim.animArr.empty()) return;
    // With three clips -1 gives 0, and 2 gives 0 again.
    anim.curAnimIndex = (anim.curAnimIndex + 1) % static_cast<int>(anim.animArr.size());
    playerEntity.SetNextAnimState(anim.animArr[anim.curAnimIndex]);
    playerEntity.PlayNextAnim(true);
}

}  // namespace game
