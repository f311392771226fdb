/*
 * Moves a character outside the fighting: it drops in, gets up, walks to its flag, idles, retreats
 * or celebrates. The fall queues the recovery clip that the next state plays, and the end of that
 * clip sends the character on its way. Walkers influence one another through `move.arrived`, which
 * the crowd test reads from the teammates' bodies. Arrival is judged along z alone, both on the
 * walk and in the retreat.
 */
#include "battle/states/marching_states.h"

#include <algorithm>

#include "battle/character/battle_player_render_object.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"
#include "config/constants/define_layer.h"
#include "core/global.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"

namespace game {

using namespace engine;

namespace {

// Compared with a squared length, so the real distance is about 0.71.
constexpr float LANDED_SQUARED_DISTANCE = 0.5f;
constexpr Color CAPTAIN_TRAIL_COLOR{1, 0, 0, 1};

// The team waits that long for a member.
constexpr float WALK_PATIENCE = 10;
// One who has reached the crowd at the flag presses on for that long.
constexpr float JOSTLE_SECONDS = 2;

constexpr float CAPTAIN_RETREAT_RATE = 1.3f;
constexpr float RETREATED_DISTANCE = 1;

constexpr float FACING_THE_CAMERA = 180;

bool HasArrived(const Collider* body) {
    // The collider leads to its node, the node to the view, and the view to the character. A body
    // that lacks a view or a character counts as not arrived.
    const auto* view = body->GetNode().Get<BattlePlayerRenderObject>();
    return view && view->Player() && view->Player()->move.arrived;
}

// Its own body is among those found, so one who has arrived only needs to touch anybody.
bool IsInArrivedCrowd(const BattlePlayerEntity& player) {
    // The shift turns the layer's number into a mask, so bodies on other layers are not found.
    const std::vector<Collider*> bodies =
        Physics::OverlapSphere(player.Position(), player.Radius(), 1 << DefineLayer::PlayerTeam);
    return bodies.size() >= 2 && std::ranges::any_of(bodies, HasArrived);
}

}  // namespace

void BattlePlayerIdleState::OnEnter(BattleEntity&, BattlePlayerEntity& player) {
    player.SetAsObstacle();
    player.PlayClip(DefineAnimName::Battle_Idle);
}

void BattlePlayerFlyState::OnEnter(BattleEntity&, BattlePlayerEntity& player) {
    Global::PlayAudio(DefineAudioName::BATTLE_PLAYER_ENTER);
    player.SetAsObstacle();
    player.PlayClip(DefineAnimName::Battle_Fly);
    player.SetPosition(player.fly.startPos);
    // The whole way and not a direction, so `fly.speed` is the share of the way covered in a
    // second: at 2 the fall takes about half a second, however long it is.
    player.fly.posDelta = player.fly.targetPos - player.fly.startPos;
    player.SetWeaponActive(false);
}

void BattlePlayerFlyState::OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) {
    Vec3 position = player.Position() + player.fly.posDelta * battle.DeltaTime() * player.fly.speed;
    // A step that overshoots would otherwise put the character below ground level.
    position.y = std::max(position.y, 0.0f);
    if (SqrLength(position - player.fly.targetPos) < LANDED_SQUARED_DISTANCE) {
        position = player.fly.targetPos;
        // Must be set before the state changes, as the recovery plays whichever clip is queued
        // here.
        player.SetNextAnimState(DefineAnimName::Battle_Fly_Recover);
        player.SetNextState(EBattlePlayerState::FlyRecover);
    }
    player.SetPosition(position);
}

void BattlePlayerRecoverState::OnEnter(BattleEntity&, BattlePlayerEntity& player) {
    player.SetAsObstacle();
    player.PlayNextAnim(true);
}

void BattlePlayerRecoverState::OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) {
    if (!player.IsAnimCompleted()) return;
    // Gives back the weapon that the fall hid on entry.
    player.SetWeaponActive(true);
    battle.MoveSinglePlayerToMissionTargetPos(&player);
}

void BattlePlayerRecoverState::OnExit(BattleEntity&, BattlePlayerEntity& player) {
    if (player.IsCaptain()) player.SwitchWeaponTrailToSpeed(CAPTAIN_TRAIL_COLOR);
}

void BattlePlayerMoveState::OnEnter(BattleEntity&, BattlePlayerEntity& player) {
    BattlePlayerMoveComponent& move = player.move;
    // A flag left over from the previous walk would count as an arrival at once, for this
    // character and for teammates who touch it.
    move.arrived = false;
    move.enterTime = 0;
    player.PlayClip(DefineAnimName::Battle_Run);
    move.moveDir = Normalized(move.targetPos - player.Position());
    player.Face(move.targetPos);
    player.MoveTo(move.targetPos, move.moveSpeed);
}

void BattlePlayerMoveState::OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) {
    BattlePlayerMoveComponent& move = player.move;
    move.enterTime += battle.DeltaTime();
    // Level with the flag, or beyond it.
    if (player.Position().z - move.targetPos.z > -player.Radius()) {
        // With the target at z = 10 and a radius of 0.5, this begins just past z = 9.5. Sideways
        // distance does not matter.
        move.arrived = true;
        player.SetNextState(EBattlePlayerState::Idle);
    } else if (move.enterTime > WALK_PATIENCE) {
        // Marks the member as arrived without changing its state, so it keeps walking while the
        // others need not wait.
        move.arrived = true;
    }

    if (!IsInArrivedCrowd(player)) return;
    // The first touch marks the walker as arrived and starts the clock; it can then pass the
    // arrival on to whoever touches it. Touched at 12 seconds, it idles on the first tick after 14
    // that still finds it in the crowd. Losing touch in between does not restart the clock.
    if (!std::exchange(move.arrived, true)) {
        move.arrivedTime = battle.Time();
    } else if (battle.Time() - move.arrivedTime > JOSTLE_SECONDS) {
        player.SetNextState(EBattlePlayerState::Idle);
    }
}

void BattlePlayerRetreatState::OnEnter(BattleEntity&, BattlePlayerEntity& player) {
    player.PlayClip(DefineAnimName::Battle_Near_Run);
    player.Face(player.move.targetPos);
    player.MoveTo(player.move.targetPos, player.move.moveSpeed * (player.IsCaptain() ? CAPTAIN_RETREAT_RATE : 1));
}

void BattlePlayerRetreatState::OnUpdate(BattleEntity&, BattlePlayerEntity& player) {
    // Holds on either side of the target: for z = 20, anywhere between 19 and 21.
    if (std::abs(player.Position().z - player.move.targetPos.z) < RETREATED_DISTANCE) {
        player.SetNextState(EBattlePlayerState::Idle);
    }
}

void BattlePlayerCelebrateState::OnEnter(BattleEntity&, BattlePlayerEntity& player) {
    player.PlayClip(Random::Pick(DefineAnimName::Battle_Celebrate));
    player.SetWeaponActive(false);
    // One who was still jostling for a place would dance on with its back to the camera.
    player.SetAsObstacle();
    player.SetLocalRotation(AngleAxis(FACING_THE_CAMERA, UP));
}

}  // namespace game
