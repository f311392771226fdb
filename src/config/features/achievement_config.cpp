/*
 * Reads achievement rewards and sorts the rows into one list for each type.
 */
#include "config/features/achievement_config.h"

namespace game {

AchievementRewardType AchievementConfigItem::RewardType() const {
    // A type without an amount counts as no reward.
    return reward.size() < 2 ? AchievementRewardType::None : static_cast<AchievementRewardType>(reward[0]);
}

int AchievementConfigItem::RewardCount() const {
    return EntryOr(reward, 1, 0);
}

AchievementConfig::AchievementConfig()
    : KeyedTable(TablePath(NAME), {.duplicate = "Achievement config the id is exist id = {0}"}) {}

void AchievementConfig::UnInitialize() {
    KeyedTable::UnInitialize();
    // Reading rows appends to the groups, so leftovers would be listed twice after a reload.
    _achievementGroups.clear();
}

void AchievementConfig::OnRowsRead(const std::vector<Row*>& rows) {
    for (const Row* row : rows) _achievementGroups[row->AchievementType()].push_back(row);
    // Stable, so rows with equal conditions keep their read order.
    for (auto& [type, group] : _achievementGroups) std::ranges::stable_sort(group, {}, &Row::condition);
}

}  // namespace game
