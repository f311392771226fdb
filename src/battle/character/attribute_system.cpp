/*
 * Turns config rows into a fighter's attributes and changes them during the battle. Both Init
 * methods read rows, apply extra rates and copy the result into all three sets of the attribute
 * component. After that the sets part: ChangeHp and IncreaseAttribute touch the present values,
 * IncreaseTotalAttribute the totals, and RevivePlayer copies the totals over the present ones.
 */
#include "battle/character/attribute_system.h"

#include "battle/character/battle_player_entity.h"
#include "config/config_manager.h"
#include "config/fighters/attribute_config.h"
#include "config/fighters/role_attribute_config.h"
#include "config/general/global_config.h"
#include "core/global.h"
#include "data/game_data_types.h"
#include "framework/logger.h"

namespace game {

using namespace framework;
using enum EBattlePlayerAttribute;

namespace {

// In the order of EBattlePlayerAttribute.
constexpr std::string_view ATTRIBUTE_NAMES[] = {"MoveSpeed", "DashSpeed", "Atk",      "AtkSpeed",   "Hp",
                                                "HpMax",     "AtkDis",    "CritRate", "CriteDamage"};

// The tables of the team and of the monsters name their columns alike.
template <class Row>
void AddRow(AttributeValues& values, const Row& row) {
    // Adds instead of assigning, so that a character's row and a blade's can be stacked: attacks
    // of 20 and 15 make 35. HpMax is not filled in here, so the callers set it themselves.
    values[Hp] += row.hp;
    values[MoveSpeed] += row.moveSpeed;
    values[AtkSpeed] += row.attackSpeed;
    values[Atk] += row.attackValue;
    values[AtkDis] += row.attackRadius;
    values[CritRate] += row.criticalRate;
    values[CriteDamage] += row.criticalDamage;
}

void MultiplyByRow(AttributeValues& values, int globalRow) {
    AttributeSystem::MultiplyExtraRate(values, Global::ConfigManager()->GlobalConfig().GetFloatArr(globalRow));
}

void StartWith(BattlePlayerEntity& player, const AttributeValues& values) {
    player.attribute.attributes = player.attribute.baseAttributes = player.attribute.totalAttributes = values;
}

void Increase(AttributeValues& values, EBattlePlayerAttribute type, float value) {
    values[type] += value;
    // The ceiling is read from the same set, so HpMax has to be raised before Hp: at 100 of 100,
    // adding 20 to Hp first would be cut back to 100.
    if (type == Hp) values[Hp] = engine::Clamp(values[Hp], 0.0f, values[HpMax]);
}

}  // namespace

// A blow comes in as a negative number: 30 hit points less 45 leaves -15, which OnHitByPlayer
// takes for death.
void BattlePlayerAttributeComponent::ChangeHp(float hp) {
    attributes[Hp] = std::min(attributes[Hp] + hp, attributes[HpMax]);
}

void BattlePlayerAttributeComponent::ChangeAtkSpeed(float speed) {
    attributes[AtkSpeed] = std::min(attributes[AtkSpeed] + speed, atkSpeedMax);
}

void AttributeSystem::InitSelfAttribute(BattlePlayerEntity& battlePlayer, const BattlePlayerData& playerData) {
    const RoleAttributeConfig& table = Global::ConfigManager()->RoleAttributeConfig();
    const RoleAttributeConfigItem* character = table.GetItem(playerData.playerAttributeId);
    const RoleAttributeConfigItem* blade = table.GetItem(playerData.weaponAttributeId);
    if (!character || !blade) return;

    AttributeValues values;
    AddRow(values, *character);
    AddRow(values, *blade);
    if (playerData.isCaptain) {
        MultiplyByRow(values, GlobalRow::CAPTAIN_EXTRA_RATES);
    } else if (playerData.isSpecialSkin) {
        MultiplyByRow(values, GlobalRow::SPECIAL_SKIN_EXTRA_RATES);
    }
    // Comes after the rates so that the maximum includes them: hit points of 100 and 50 with an
    // extra share of 0.2 give 180 for both.
    values[HpMax] = values[Hp];
    StartWith(battlePlayer, values);
}

const AttributeConfigItem* AttributeSystem::InitMonsterAttribute(BattlePlayerEntity& monster, int attribureId) {
    const AttributeConfigItem* row = Global::ConfigManager()->AttributeConfig().GetItem(attribureId);
    if (!row) return nullptr;

    AttributeValues values;
    AddRow(values, *row);
    values[HpMax] = row->hp;
    if (row->Type() == EMonsterType::Elite) MultiplyByRow(values, GlobalRow::ELITE_EXTRA_RATES);
    if (row->Type() == EMonsterType::Boss) MultiplyByRow(values, GlobalRow::BOSS_EXTRA_RATES);
    StartWith(monster, values);
    return row;
}

void AttributeSystem::MultiplyExtraRate(AttributeValues& attributes, const std::vector<float>* extraRates) {
    if (!extraRates) return;
    // The entries are shares on top of the whole: 0.5 turns 100 into 150, and 0 changes nothing.
    attributes[Hp] *= 1 + EntryOr(*extraRates, 0, 0);
    attributes[Atk] *= 1 + EntryOr(*extraRates, 1, 0);
}

// The check comes first because the array access throws for a type outside it, such as Max.
float AttributeSystem::GetAttribute(const BattlePlayerEntity& battlePlayer, EBattlePlayerAttribute attributeType) {
    return AttributeValues::Has(attributeType) ? battlePlayer.Attribute(attributeType) : 0;
}

void AttributeSystem::SetAttribute(BattlePlayerEntity& battlePlayer, EBattlePlayerAttribute attributeType,
                                   float value) {
    if (AttributeValues::Has(attributeType)) battlePlayer.attribute.attributes[attributeType] = value;
}

void AttributeSystem::IncreaseAttribute(BattlePlayerEntity& battlePlayer, EBattlePlayerAttribute attributeType,
                                        float value) {
    if (!AttributeValues::Has(attributeType)) return;
    Increase(battlePlayer.attribute.attributes, attributeType, value);
    // The check above also keeps this index inside the name table, where a new attribute needs its
    // name at the same place as in the enum.
    CLogger::Log(ELoggerLevel::Log, "{0} : add attribute {1} = {2} ", battlePlayer.IsCaptain() ? "captain" : "player",
                 ATTRIBUTE_NAMES[static_cast<int>(attributeType)], battlePlayer.Attribute(attributeType));
}

void AttributeSystem::IncreaseTotalAttribute(BattlePlayerEntity& battlePlayer, EBattlePlayerAttribute attributeType,
                                             float value) {
    if (AttributeValues::Has(attributeType)) Increase(battlePlayer.attribute.totalAttributes, attributeType, value);
}

// ChangeHp does not lower the totals, so their hit points replace those lost. Only numbers change
// here; the fighter's state is left as it is.
void AttributeSystem::RevivePlayer(BattlePlayerEntity& battlePlayer) {
    battlePlayer.attribute.attributes = battlePlayer.attribute.totalAttributes;
}

}  // namespace game
