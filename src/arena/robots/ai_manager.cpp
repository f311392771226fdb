/*
 * Gives the living robots their tick and hardens them step by step as the match clock runs down.
 * UpdateAiState first applies a hardening step if one is due, then builds a short-lived RobotMind
 * for each robot, which works on the agent data kept in the character. The four checks at the end
 * share one signature, so a search for an opponent can use them interchangeably.
 */
#include "arena/robots/ai_manager.h"

#include <ranges>

#include "arena/character/player_entity.h"
#include "arena/match/battle_data.h"
#include "arena/match/match_entity.h"
#include "arena/robots/robot_mind.h"

namespace game {

namespace {

// A tie is refused, so the earlier candidate stays: with 5 to beat in a search for the least, 3 is
// taken and becomes the mark, and another 3 is not.
bool TakeIf(bool isBetter, float value, float& targetValue) {
    if (isBetter) targetValue = value;
    return isBetter;
}

// The third value has a floor where the others have a ceiling, since a robot that takes aim more
// often is the harder one.
void Toughen(PlayerAgentComponent& agent) {
    agent.attackValue = std::min(agent.attackValue + BattleData::AttackValueDelta(), BattleData::AttackValueLimit());
    agent.attackCheckTime =
        std::min(agent.attackCheckTime + BattleData::AttackCheckTimeDelta(), BattleData::AttackCheckTimeLimit());
    agent.attackTargetCheckTime = std::max(agent.attackTargetCheckTime + BattleData::AttackTargetCheckTimeDelta(),
                                           BattleData::AttackTargetCheckTimeLimit());
}

// It goes by the time that remains, so the robots of a survival match stay as they are.
void CheckAIModifyInfo(MatchEntity& matchEntity) {
    // Counted in remaining time, so the mark moves down: if it is 120 and the interval were 30,
    // the step comes once less than 120 remains, and the next below 90. A mark of 0 or less ends
    // the hardening.
    const float due = matchEntity.NextAIInfoModifyTime();
    if (due <= 0 || matchEntity.RemainTime() >= due) return;
    for (const auto& player : matchEntity.alivePlayerEntities) {
        if (player->agent) Toughen(*player->agent);
    }
    matchEntity.SetNextAIInfoModifyTime(due - DefineConstant::AI_INFO_MODIFY_TIME);
}

}  // namespace

void AIManager::UpdateAiState(MatchEntity& matchEntity) {
    CheckAIModifyInfo(matchEntity);
    for (const auto& player : matchEntity.alivePlayerEntities | std::views::reverse) {
        if (!player->IsAgent()) continue;
        RobotMind mind(matchEntity, *player);
        mind.AddWeaponLengthToAgent();
        mind.CheckPlayerState();
    }
}

bool AIManager::CheckMinWeaponLength(const PlayerEntity& playerEntity, float, float& targetValue) {
    return TakeIf(playerEntity.WeaponLength() < targetValue, playerEntity.WeaponLength(), targetValue);
}

bool AIManager::CheckMaxWeaponLength(const PlayerEntity& playerEntity, float, float& targetValue) {
    return TakeIf(playerEntity.WeaponLength() > targetValue, playerEntity.WeaponLength(), targetValue);
}

bool AIManager::CheckMinDis(const PlayerEntity&, float p1, float& targetValue) {
    return TakeIf(p1 < targetValue, p1, targetValue);
}

bool AIManager::CheckMaxDis(const PlayerEntity&, float p1, float& targetValue) {
    return TakeIf(p1 > targetValue, p1, targetValue);
}

}  // namespace game
