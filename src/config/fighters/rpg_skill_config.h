#pragma once

#include "bignumber/big_number.h"
#include "config/fighters/battle_player_attribute.h"
#include "config/table/row_table.h"

namespace game {

enum class RpgSkillType { TeamAttribute = 1, TeamOneTimeSkill, CaptainAttribute, CaptainOneTimeSkill };
enum class RpgSkillModifyType { Value = 1, Percent };

// One level of a skill.
struct RpgSkillConfigItem {
    static constexpr int NO_NEXT_LEVEL = -1;

    int id = 0;
    int nextId = 0;
    int skillType = 0;   // an RpgSkillType
    int attrType = 0;    // an EBattlePlayerAttribute
    int modifyType = 0;  // an RpgSkillModifyType
    std::vector<float> modifyValue;
    float decreaseRate = 0;  // scales the effect each further time that the skill is taken in a battle
    std::string icon;
    int unlockType = 0;
    int unlockCondition = 0;  // the stars needed
    int upgradeType = 0;
    std::string upgradeCost;  // of reaching this level
    int skilltitle = 0;
    int skilldescr = 0;
    int skillselect = 0;
    std::string playerEffect;
    std::string weaponEffect;
    std::vector<float> weaponTrailColors;
    int isFollow = 0;
    int priority = 0;  // the lowest is picked first

    TABLE_COLUMNS(id, nextId, skillType, attrType, modifyType, modifyValue, decreaseRate, icon, unlockType,
                  unlockCondition, upgradeType, upgradeCost, skilltitle, skilldescr, skillselect, playerEffect,
                  weaponEffect, weaponTrailColors, isFollow, priority)
    void Init();

    RpgSkillType SkillType() const { return static_cast<RpgSkillType>(skillType); }
    EBattlePlayerAttribute AttributeType() const { return static_cast<EBattlePlayerAttribute>(attrType); }
    RpgSkillModifyType ModifyType() const { return static_cast<RpgSkillModifyType>(modifyType); }
    // The same for all levels of a skill.
    int SkillGroup() const { return static_cast<int>(attrType + int64_t{skillType} * GROUPS_PER_TYPE); }
    // The level, from 0.
    int Index() const { return _index; }
    const super_calculator::BigNumber& UpgradeCost() const { return _upgradeCost; }
    float GetValueByIndex(int index) const { return EntryOr(modifyValue, index, 0); }

private:
    friend class RpgSkillGroup;

    static constexpr int GROUPS_PER_TYPE = 1000;

    int _index = 0;
    super_calculator::BigNumber _upgradeCost;
};

// One skill with all its levels, the lowest first.
class RpgSkillGroup {
public:
    RpgSkillGroup(int gid, RpgSkillType sType, EBattlePlayerAttribute aType)
        : _groupId(gid), _skillType(sType), _attributeType(aType) {}

    int GroupId() const { return _groupId; }
    RpgSkillType SkillType() const { return _skillType; }
    EBattlePlayerAttribute AttributeType() const { return _attributeType; }
    const std::vector<const RpgSkillConfigItem*>& SkillConfigItems() const { return _skillConfigItems; }

    // Makes the row the skill's next level.
    void AddItem(RpgSkillConfigItem& item);
    // Null when the skill has no such level.
    const RpgSkillConfigItem* GetSkillConfigByIndex(int index) const;

private:
    int _groupId;
    RpgSkillType _skillType;
    EBattlePlayerAttribute _attributeType;
    std::vector<const RpgSkillConfigItem*> _skillConfigItems;
};

// The skills that are offered between missions.
class RpgSkillConfig : public KeyedTable<RpgSkillConfigItem> {
public:
    static constexpr std::string_view NAME = "rpgskillconfig";

    RpgSkillConfig();

    // Null when there is no such skill.
    const RpgSkillGroup* GetSkillGroup(int gid) const;
    // In the order of their first rows.
    const std::vector<const RpgSkillGroup*>& GroupDatas() const { return _groupDatasArray; }

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    std::unordered_map<int, RpgSkillGroup> _groupDatas;
    std::vector<const RpgSkillGroup*> _groupDatasArray;
};

}  // namespace game
