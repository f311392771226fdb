/*
 * Gathers skill rows into groups, where a row's position among its group's rows becomes its level.
 */
#include "config/fighters/rpg_skill_config.h"

namespace game {

void RpgSkillConfigItem::Init() {
    _upgradeCost = super_calculator::BigNumber(upgradeCost);
}

void RpgSkillGroup::AddItem(RpgSkillConfigItem& item) {
    // Taken before the push, so the first row gets 0.
    item._index = static_cast<int>(_skillConfigItems.size());
    _skillConfigItems.push_back(&item);
}

const RpgSkillConfigItem* RpgSkillGroup::GetSkillConfigByIndex(int index) const {
    return EntryOr(_skillConfigItems, index, nullptr);
}

RpgSkillConfig::RpgSkillConfig()
    : KeyedTable(TablePath(NAME), {.duplicate = "RpgSkillConfig the item is exists id = {0}"}) {}

const RpgSkillGroup* RpgSkillConfig::GetSkillGroup(int gid) const {
    const auto found = _groupDatas.find(gid);
    return found == _groupDatas.end() ? nullptr : &found->second;
}

void RpgSkillConfig::OnRowsRead(const std::vector<Row*>& rows) {
    _groupDatas.clear();
    // These pointers lead into the map, so both are emptied together.
    _groupDatasArray.clear();
    for (Row* row : rows) {
        const int gid = row->SkillGroup();
        // Builds a group only for a new gid; later rows join the existing one.
        const auto [entry, isNew] = _groupDatas.try_emplace(gid, gid, row->SkillType(), row->AttributeType());
        // Growth of an unordered_map doesn't move its elements, so the address stays good.
        if (isNew) _groupDatasArray.push_back(&entry->second);
        entry->second.AddItem(*row);
    }
}

}  // namespace game
