/*
 * Carries a character through a recoil with a stun, a thrown flight, the recovery after it, and
 * death. These classes add no fields: clip index, stun countdown and flight figures live on the
 * PlayerEntity and are reset or read there. The start point, direction, speed and angle of a
 * flight must already be in the explosion component when that state is entered. Height is brought
 * back to 0 as a flick or a recovery ends.
 */
#include "arena/states/setback_states.h"

#include "arena/buffs/buff_system.h"
#include "arena/character/move_system.h"
#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "config/cast/player_config.h"
#include "config/constants/define_anim_name.h"
#include "framework/util/geometry.h"

namespace game {

using namespace engine;
using framework::Vector3Ex;

namespace {

// The place of the stunned pose among the clips of a flick.
constexpr int FROZEN = 1;
constexpr float HALF_GRAVITY = 4.9f;

}  // namespace

// Accepts only a character that is in the Attack state or for which IsEnterDefence holds.
bool PlayerFlickState::TryEnter(MatchEntity&, PlayerEntity& playerEntity) {
    return playerEntity.state.curState == EPlayerState::Attack || playerEntity.IsEnterDefence();
}

void PlayerFlickState::OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    playerEntity.runtime.hp = playerEntity.Config()->baseHP;
    playerEntity.RecalculateAttackProperty();
    playerEntity.SetAnimatorSpeed(1);
    playerEntity.SetWeaponTrailEnable(false);
    playerEntity.SetWeaponCollideEnable(false);
    playerEntity.anim.animArr.assign(DefineAnimName::FlickArr.begin(), DefineAnimName::FlickArr.end());
    // Stands before the first clip, as PlayNextAnim is called straight after.
    playerEntity.anim.curAnimIndex = -1;
    PlayNextAnim(matchEntity, playerEntity);
}

// The index is tested after the base call, so the countdown is loaded on reaching the stunned pose
// and not for the other clips.
void PlayerFlickState::PlayNextAnim(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    PlayerBaseState::PlayNextAnim(matchEntity, playerEntity);
    if (playerEntity.anim.curAnimIndex == FROZEN)
        playerEntity.runtime.remainLoopTime = playerEntity.Config()->flickTime;
}

// Other clips run to their end, while the stunned pose is timed by remainLoopTime. Once that is
// spent, a state demanded by a buff takes precedence over the base handling.
void PlayerFlickState::OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    if (playerEntity.anim.curAnimIndex != FROZEN) {
        if (playerEntity.IsAnimCompleted()) PlayNextAnim(matchEntity, playerEntity);
        return;
    }
    playerEntity.runtime.remainLoopTime -= matchEntity.DeltaTime();
    if (playerEntity.runtime.remainLoopTime > 0) return;
    if (const int buffState = playerEntity.GetBuffState(); buffState != PlayerEntity::NO_BUFF_STATE) {
        playerEntity.SetNextState(buffState);
    } else {
        PlayerBaseState::OnUpdate(matchEntity, playerEntity);
    }
}

void PlayerFlickState::OnExit(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    MoveSystem::SetPlayerPosition(matchEntity, playerEntity, Vector3Ex::YZero(playerEntity.Position()));
}

void PlayerExplosionState::OnEnter(MatchEntity&, PlayerEntity& playerEntity) {
    PlayerExplosionComponent& flight = playerEntity.explosion;
    flight.eslapseTime = 0;
    // From here hDir is a velocity and no longer a plain direction. It must be set anew before
    // each entry, or the speed is multiplied in twice.
    flight.hDir *= flight.speed;
    playerEntity.SetAnimatorSpeed(1);
    playerEntity.PlayNextAnim(true);
    playerEntity.SetWeaponCollideEnable(false);
    // Of unit length: a longer facing would make the next turn start sluggishly.
    playerEntity.SetForward(Normalized(-Vector3Ex::YZero(flight.hDir)));
}

void PlayerExplosionState::OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    PlayerExplosionComponent& flight = playerEntity.explosion;
    const float time = flight.eslapseTime += matchEntity.DeltaTime();
    const float height = time * (flight.speed * flight.sinAngle - HALF_GRAVITY * time);
    Vec3 position = flight.startPos + flight.hDir * flight.cosAngle * time + UP * height;
    // The last step overshoots the ground, so the height is cut to 0 before it is applied.
    if (position.y < 0) {
        playerEntity.OnDropFloor();
        position.y = 0;
    }
    MoveSystem::SetPlayerPosition(matchEntity, playerEntity, position);
}

void PlayerDroppedState::OnEnter(MatchEntity&, PlayerEntity& playerEntity) {
    playerEntity.PlayNextAnim(true);
}

void PlayerDroppedState::OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    if (playerEntity.IsAnimCompleted()) PlayerBaseState::OnUpdate(matchEntity, playerEntity);
}

void PlayerDroppedState::OnExit(MatchEntity&, PlayerEntity& playerEntity) {
    playerEntity.SetPosition(Vector3Ex::YZero(playerEntity.Position()));
}

void PlayerDeadState::OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    // The match and the buffs hear of the death before OnDisappear and OnPlayerExit are run on the
    // character.
    matchEntity.OnPlayerDead(playerEntity);
    BuffSystem::OnPlayerDead(matchEntity, playerEntity);
    playerEntity.OnDisappear();
    playerEntity.OnPlayerExit();
    playerEntity.SetCollisionVelocity({}, 1);
}

}  // namespace game
