/*
 * Moves the team and keeps the battle's clock. PreUpdate advances the time, and PostUpdate handles
 * the drop-in, the retreat and the arrival at the flags before it runs the AI. An order writes a
 * target and a speed into a member and sets its next state, and the checks then watch the members'
 * states to see when the next step is due. Attack and retreat replace each other through flags in
 * _runtime.
 */
#include <algorithm>

#include "battle/battle_ai_manager.h"
#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "config/chapter/chapter_info.h"
#include "config/constants/define_anim_name.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "engine/scene/time.h"
#include "framework/logger.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// A team of 30 has 29 gaps, so the last member starts at least 2.9 seconds after the first.
constexpr float DROP_INTERVAL = 0.1f;
constexpr float DROP_HEIGHT = 50;
// In whole falls a second.
constexpr float DROP_SPEED = 2;
constexpr float RETREAT_CHECK_INTERVAL = 0.1f;

}  // namespace

void BattleEntity::PreUpdate() {
    _runtime.deltaTime = engine::Time::Delta();
    // The step length is refreshed even while the clock stands still.
    if (_runtime.isStart) _runtime.time += _runtime.deltaTime;
}

void BattleEntity::PostUpdate() {
    if (!_runtime.isStart) return;
    CheckDropPlayer();
    CheckSelfPlayerRetreat();
    CheckMovingPlayer();
    Global::BattleAIManager()->Update(*this);
}

void BattleEntity::CheckDropPlayer() {
    // Battle is allowed too, so a drop-in that is not finished when Prepare ends goes on. Once
    // everybody has dropped, the index NOBODY stops it in either state.
    const bool mayDrop =
        state.curState == EBattleState::Battle || (state.curState == EBattleState::Prepare && drop.nextDropTime >= 0);
    const auto teamSize = std::ssize(_selfPlayerEntities);
    if (!mayDrop || Time() < drop.nextDropTime || drop.curIndex < 0 || drop.curIndex >= teamSize) return;
    DropPlayer(*_selfPlayerEntities[drop.curIndex]);
    if (++drop.curIndex < teamSize) {
        // Counted from now and not from the time that was due, so a long tick does not make
        // several members fall together.
        drop.nextDropTime = Time() + DROP_INTERVAL;
    } else {
        drop.curIndex = BattlePlayerDropComponent::NOBODY;
        drop.nextDropTime = BattlePlayerDropComponent::NEVER;
    }
}

void BattleEntity::DropPlayer(BattlePlayerEntity& player) {
    // Only x and z are kept from the waiting place. The fall starts at DROP_HEIGHT, however high
    // the member waited.
    const Vec3 position = player.Position();
    player.fly.speed = DROP_SPEED;
    player.fly.startPos = {position.x, DROP_HEIGHT, position.z};
    player.fly.targetPos = {position.x, 0, position.z};
    player.SetNextState(EBattlePlayerState::Fly);
}

void BattleEntity::MoveSinglePlayerToTargetPos(BattlePlayerEntity& player, const Vec3& position) {
    // As an agent its body would be in the way again.
    if (player.IsDead()) return;
    player.move.targetPos = position;
    player.move.moveSpeed = player.Attribute(EBattlePlayerAttribute::MoveSpeed);
    player.SetAsAgent();
    player.SetNextAnimState(DefineAnimName::Battle_Run);
    player.SetNextState(EBattlePlayerState::Move);
}

void BattleEntity::MoveSinglePlayerToMissionTargetPos(BattlePlayerEntity* player) {
    // A null player also leaves the mission null, so one test covers both.
    if (const MissionInfo* mission = player ? GetCurMissionInfo() : nullptr) {
        MoveSinglePlayerToTargetPos(*player, player->IsCaptain() ? mission->captainPosition : mission->playerPosition);
    }
}

void BattleEntity::SetFlagPos(const Vec3& captainPos, const Vec3& teamatePos, Action callback) {
    _runtime.isMovingPlayer = true;
    for (const auto& member : _selfPlayerEntities) {
        // An arrival left over from an earlier walk would otherwise count for this one.
        member->move.arrived = false;
        MoveSinglePlayerToTargetPos(*member, member->IsCaptain() ? captainPos : teamatePos);
    }
    ArriveTargetCallback = std::move(callback);
}

void BattleEntity::SelfPlayerMoveToMissionTargetPos() {
    if (const MissionInfo* mission = GetCurMissionInfo()) {
        SetFlagPos(mission->captainPosition, mission->playerPosition, Bind(this, &BattleEntity::DoAutoAtk));
    }
}

void BattleEntity::CheckMovingPlayer() {
    const auto isOnTheWay = [](const auto& member) {
        return member->state.curState == EBattlePlayerState::Move && !member->move.arrived;
    };
    // A member that has left the Move state, by dying for instance, does not hold up the others.
    if (!_runtime.isMovingPlayer || std::ranges::any_of(_selfPlayerEntities, isOnTheWay)) return;
    _runtime.isMovingPlayer = false;
    // The flag and the stored callback are cleared before the call, because the callback may order
    // a new walk. Clearing them afterwards would wipe out that walk.
    if (const Action callback = std::exchange(ArriveTargetCallback, nullptr)) callback();
}

// The first mission's order comes from the controls, as they open.
void BattleEntity::DoAutoAtk() {
    if (_runtime.curMission <= 0) return;
    CLogger::Log(ELoggerLevel::Log, "auto attack");
    StartAttack();
}

void BattleEntity::StartAttack() {
    CLogger::Log(ELoggerLevel::Log, "start attack");
    _runtime.waiteRetreat = false;
    _runtime.isRetreating = false;
    // A repeated order does not disturb members that are already fighting. It just shows the
    // controls.
    if (!std::exchange(_runtime.isAttacking, true)) {
        for (const auto& member : _selfPlayerEntities) member->SetNextState(EBattlePlayerState::FindTarget);
    }
    Windows::Show(DefineUIName::UI_BATTLE_MAIN, MissionCounter());
}

void BattleEntity::StartRetreat() {
    // A walk to the flags cannot be broken off by a retreat, so its callback stays valid.
    if (_runtime.isMovingPlayer) return;
    _runtime.isAttacking = false;
    if (std::exchange(_runtime.isRetreating, true)) return;
    _runtime.waiteRetreat = true;
    // Without a captain who can run, nobody would give the others their sign, so they go at once.
    if (!selfCaptainPlayer || !RetreatPlayer(*selfCaptainPlayer)) RetreatSelfOtherPlayers();
}

bool BattleEntity::RetreatPlayer(BattlePlayerEntity& player) const {
    if (player.IsDead() || player.IsRetreat()) return false;
    player.move.moveSpeed = player.Attribute(EBattlePlayerAttribute::MoveSpeed);
    player.move.targetPos = _runtime.retreatPos;
    player.SetNextState(EBattlePlayerState::Retreat);
    return true;
}

void BattleEntity::RetreatSelfOtherPlayers() {
    // RetreatPlayer passes over the dead and those already running, so the whole list can be gone
    // through, captain included.
    for (const auto& member : _selfPlayerEntities) RetreatPlayer(*member);
    _runtime.waiteRetreat = false;
}

void BattleEntity::CheckSelfPlayerRetreat() {
    if (!_runtime.waiteRetreat || Time() < _runtime.nextCheckRetreatTime) return;
    // The captain has dropped out of his retreat, so the rest stop waiting for him to pass.
    if (!selfCaptainPlayer || !selfCaptainPlayer->IsRetreat()) return RetreatSelfOtherPlayers();

    // Cleared first, then set again by a member that is neither sent now nor retreating already,
    // so that the check comes back.
    _runtime.waiteRetreat = false;
    const float captainZ = selfCaptainPlayer->Position().z;
    for (const auto& member : _selfPlayerEntities) {
        // The retreat runs towards lower z, so a member with a higher z has been passed. With the
        // captain at z = 40, one at 45 starts to run and one at 35 waits.
        if (!member->IsCaptain() && !member->IsDead() && member->Position().z > captainZ) {
            RetreatPlayer(*member);
        } else if (!member->IsRetreat()) {
            _runtime.waiteRetreat = true;
        }
    }
    _runtime.nextCheckRetreatTime = Time() + RETREAT_CHECK_INTERVAL;
}

}  // namespace game
