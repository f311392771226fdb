#pragma once

#include <vector>

#include "config/fighters/battle_player_attribute.h"

namespace game {

class AttributeValues;
class BattlePlayerEntity;
struct AttributeConfigItem;
struct BattlePlayerData;

// Fills in and changes the attributes of the chapter battle's fighters. A type that is no attribute reads as 0 and
// changes nothing.
struct AttributeSystem {
    // The sum of the character's row and the blade's. Without either, everything stays 0.
    static void InitSelfAttribute(BattlePlayerEntity& battlePlayer, const BattlePlayerData& playerData);
    // Gives the row, or null when it is missing.
    static const AttributeConfigItem* InitMonsterAttribute(BattlePlayerEntity& monster, int attribureId);
    // The first entry is the extra share of hit points, the second that of the attack.
    static void MultiplyExtraRate(AttributeValues& attributes, const std::vector<float>* extraRates);

    static float GetAttribute(const BattlePlayerEntity& battlePlayer, EBattlePlayerAttribute attributeType);
    static void SetAttribute(BattlePlayerEntity& battlePlayer, EBattlePlayerAttribute attributeType, float value);
    // Both keep the hit points between 0 and their maximum.
    static void IncreaseAttribute(BattlePlayerEntity& battlePlayer, EBattlePlayerAttribute attributeType, float value);
    static void IncreaseTotalAttribute(BattlePlayerEntity& battlePlayer, EBattlePlayerAttribute attributeType,
                                       float value);
    // Goes back to the totals.
    static void RevivePlayer(BattlePlayerEntity& battlePlayer);
};

}  // namespace game
