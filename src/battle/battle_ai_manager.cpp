/*
 * Steers the fighters of a chapter battle by reading the current state of each and setting a
 * target, a movement or a next state. Team members are handled before the monsters, so a monster
 * sees the attackers that joined in the same update. A monster's list of attackers both wakes it
 * and sends further team members elsewhere once it is full. After the fighters, the same update
 * checks whether a side has fallen.
 */
#include "battle/battle_ai_manager.h"

#include <algorithm>

#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "config/config_manager.h"
#include "config/general/global_config.h"
#include "core/global.h"

namespace game {

using namespace engine;
using State = EBattlePlayerState;

namespace {

// With more attackers than this a monster is full, and with more heading for it the rest look elsewhere.
constexpr size_t MAX_ATTACKERS = 3;
constexpr int MAX_PURSUERS = 6;

float Distance(const BattlePlayerEntity& a, const BattlePlayerEntity& b) {
    return glm::distance(a.Position(), b.Position());
}

// The limit itself counts as within reach, so a monster strikes at exactly AtkDis, while
// ChargeAtMonster lets a member run on until it is closer than that.
bool IsInReach(const BattlePlayerEntity& player, const BattlePlayerEntity& target) {
    return Distance(player, target) <= player.Attribute(EBattlePlayerAttribute::AtkDis);
}

bool IsAlive(const BattlePlayerEntity* player) {
    return player && !player->IsDead();
}

// An empty list counts as all dead, so a mission with an empty list is over at once if a team
// member lives.
bool AreAllDead(const BattlePlayerList& players) {
    return std::ranges::all_of(players, &BattlePlayerEntity::IsDead);
}

// The target must not be null. Both callers test it first.
void RunAtTarget(BattlePlayerEntity& player) {
    player.MoveTo(player.ai.target->Position(), player.Attribute(EBattlePlayerAttribute::MoveSpeed));
}

// A monster's attack, if the victim is within its reach.
bool TryStrike(BattlePlayerEntity& monster, BattlePlayerEntity* victim) {
    if (!victim || !IsInReach(monster, *victim)) return false;
    // Set only when the strike goes ahead, so a failed try leaves the old target in place.
    monster.ai.target = victim;
    monster.SetNextState(State::Attack);
    return true;
}

}  // namespace

void BattleAIManager::Update(BattleEntity& battleEntity) {
    for (const auto& member : battleEntity.SelfPlayerEntities()) CheckPlayerState(*member, battleEntity);
    if (const BattlePlayerList* monsters = battleEntity.Runtime().CurrentMissionEnemyList()) {
        for (const auto& monster : *monsters) CheckPlayerState(*monster, battleEntity);
    }
    CheckAllEnemyDead(battleEntity);
    CheckAllSelfPlayerDead(battleEntity);
}

// Acts on fighters that attack or look for a target, and on idle monsters. Other states, such as
// Dash, and idle team members are left as they are.
void BattleAIManager::CheckPlayerState(BattlePlayerEntity& playerEntity, const BattleEntity& battleEntity) {
    const bool isMonster = playerEntity.IsMonster();
    // Dropping the dead makes room for new attackers, since a monster is full by the length of
    // this list.
    if (isMonster) UpdateAttackerList(playerEntity);

    const framework::StateId state = playerEntity.state.curState;
    if (state == State::Attack) {
        KeepAttacking(playerEntity, battleEntity);
    } else if (state == State::FindTarget) {
        isMonster ? HuntTeam(playerEntity, battleEntity) : ChargeAtMonster(playerEntity, battleEntity);
    } else if (state == State::Idle && isMonster) {
        BattlePlayerEntity* attacker = CheckMonsterAttackTarget(playerEntity);
        // An attacker within reach is struck at once. One that is farther off sends the monster
        // hunting.
        if (attacker && !TryStrike(playerEntity, attacker)) playerEntity.SetNextState(State::FindTarget);
    }
}

// A dead or missing target is replaced only once atkFinish is set. A target out of reach, dead or
// alive, sends the fighter back to FindTarget without waiting for that flag.
void BattleAIManager::KeepAttacking(BattlePlayerEntity& player, const BattleEntity& battleEntity) {
    const BattlePlayerEntity* target = player.ai.target;
    if (!IsAlive(target) && player.runtime.atkFinish) {
        // Does nothing for a monster, which keeps its old target until HuntTeam picks another.
        FindTarget(player, battleEntity);
        player.SetNextState(State::FindTarget);
    } else if (target && !IsInReach(player, *target)) {
        player.SetNextState(State::FindTarget);
    }
}

void BattleAIManager::ChargeAtMonster(BattlePlayerEntity& member, const BattleEntity& battleEntity) {
    if (!IsAlive(member.ai.target)) FindTarget(member, battleEntity);
    const BattlePlayerEntity* target = member.ai.target;
    if (!target) return;
    // Zero stands for not yet read, so a configured distance of 0 would be looked up on each call.
    if (_captainDashDis == 0) {
        _captainDashDis = Global::ConfigManager()->GlobalConfig().GetFloatValue(GlobalRow::CAPTAIN_DASH_DIS);
    }

    const float distance = Distance(member, *target);
    // Tested before the attack reach, so a captain dashes even at a monster it could already
    // strike, unless that monster is full.
    if (member.IsCaptain() && distance < _captainDashDis && !IsPlayerAttackerFull(*target)) {
        member.SetNextState(State::Dash);
    } else if (distance < member.Attribute(EBattlePlayerAttribute::AtkDis)) {
        DoAttack(member);
    } else {
        RunAtTarget(member);
        // Must come after the run, which needs the target. The next update then searches again,
        // and if no monster has room, the search gives back the nearest one, so the member still
        // keeps moving.
        if (IsPlayerAttackerFull(*target)) member.ai.target = nullptr;
    }
}

// The nearest attacker comes first if it is within reach, even when another team member stands
// closer. Otherwise the nearest living member is chosen afresh on each update, and with none left
// the monster goes idle.
void BattleAIManager::HuntTeam(BattlePlayerEntity& monster, const BattleEntity& battleEntity) {
    if (TryStrike(monster, CheckMonsterAttackTarget(monster))) return;
    monster.ai.target = FindNearestEnemy(monster, battleEntity).nearestTarget;
    if (!monster.ai.target) {
        monster.SetNextState(State::Idle);
    } else if (!TryStrike(monster, monster.ai.target)) {
        RunAtTarget(monster);
    }
}

void BattleAIManager::FindTarget(BattlePlayerEntity& playerEntity, const BattleEntity& battleEntity) {
    if (!playerEntity.IsMonster()) playerEntity.ai.target = FindNearestEnemy(playerEntity, battleEntity).Target();
}

BattleAIManager::TargetTuple BattleAIManager::FindNearestEnemy(const BattlePlayerEntity& playerEntity,
                                                               const BattleEntity& battleEntity) {
    const bool isMonster = playerEntity.IsMonster();
    const BattlePlayerList* candidates =
        isMonster ? &battleEntity.SelfPlayerEntities() : battleEntity.Runtime().CurrentMissionEnemyList();
    TargetTuple found;
    if (!candidates) return found;

    float best = std::numeric_limits<float>::max();
    for (const auto& candidate : *candidates) {
        if (candidate->IsDead()) continue;
        const float distance = Distance(playerEntity, *candidate);
        const bool isNearer = distance < best;
        if (isNearer) {
            best = distance;
            found.nearestTarget = candidate.get();
        }
        // A candidate is considered if it is the nearest so far or if none with room has been
        // found yet. Take monsters at 5 with room, 3 full and 4 with room: the one at 5 stays, as
        // 4 is not nearer than 3. In the order 3, 4, 5 the one at 4 is taken. The count of
        // pursuers walks the whole team, so it is tested last.
        if (!isMonster && (isNearer || !found.nearestNotFullTarget) && !IsPlayerAttackerFull(*candidate) &&
            !IsPlayerAttakcerTooMuch(*candidate, battleEntity)) {
            found.nearestNotFullTarget = candidate.get();
        }
    }
    return found;
}

void BattleAIManager::DoAttack(BattlePlayerEntity& playerEntity) {
    playerEntity.SetNextState(State::Attack);
    // A member already known as an attacker is not added again, since each entry counts towards
    // the monster's limit.
    if (BattlePlayerEntity* target = playerEntity.ai.target; target && !target->IsAttackedBy(playerEntity)) {
        target->ai.attackerList.push_back(&playerEntity);
    }
}

bool BattleAIManager::IsPlayerAttackerFull(const BattlePlayerEntity& playerEntity) {
    // Three attackers still leave room, and the fourth makes the monster full.
    return playerEntity.ai.attackerList.size() > MAX_ATTACKERS;
}

bool BattleAIManager::IsPlayerAttakcerTooMuch(const BattlePlayerEntity& playerEntity,
                                              const BattleEntity& battleEntity) {
    const auto isPursuer = [&](const auto& member) { return member->ai.target == &playerEntity; };
    // Counts members by their target, whether they are still running or already striking. Six
    // still leave room, seven do not.
    return std::ranges::count_if(battleEntity.SelfPlayerEntities(), isPursuer) > MAX_PURSUERS;
}

void BattleAIManager::UpdateAttackerList(BattlePlayerEntity& playerEntity) {
    std::erase_if(playerEntity.ai.attackerList, std::not_fn(IsAlive));
}

BattlePlayerEntity* BattleAIManager::CheckMonsterAttackTarget(const BattlePlayerEntity& playerEntity) {
    BattlePlayerEntity* nearest = nullptr;
    for (BattlePlayerEntity* attacker : playerEntity.ai.attackerList) {
        if (!IsAlive(attacker)) continue;
        // At equal distance the attacker listed earlier stays chosen.
        if (!nearest || Distance(playerEntity, *attacker) < Distance(playerEntity, *nearest)) nearest = attacker;
    }
    return nearest;
}

bool BattleAIManager::CheckIsEnemy(const BattlePlayerEntity& a, const BattlePlayerEntity& b) {
    return a.IsMonster() != b.IsMonster();
}

void BattleAIManager::CheckAllEnemyDead(BattleEntity& battleEntity) {
    const BattlePlayerList* monsters = battleEntity.Runtime().CurrentMissionEnemyList();
    // If both sides have fallen in the same update, the mission does not count as over, and the
    // check of the team shows the chapter result instead.
    if (monsters && AreAllDead(*monsters) && !AreAllDead(battleEntity.SelfPlayerEntities())) {
        battleEntity.OnCurrentMissionOver();
    }
}

void BattleAIManager::CheckAllSelfPlayerDead(BattleEntity& battleEntity) {
    if (AreAllDead(battleEntity.SelfPlayerEntities())) battleEntity.ShowChapterResult();
}

}  // namespace game
