/*
 * Answers what the merge board offers at a stage, and from which stage a level can be bought.
 */
#include "config/economy/role_merge_config.h"

#include "engine/scene/random.h"

namespace game {

constexpr int FIRST_MERGE_LEVEL = 1;

void RoleMergeConfigItem::Init() {
    _incomeAddParam = super_calculator::BigNumber(incomeAddParam);
}

int RoleMergeConfigItem::GetVideoDropId() const {
    // {4} gives 4, and an empty list gives 1.
    if (videoDropRange.size() < 2) return EntryOr(videoDropRange, 0, FIRST_MERGE_LEVEL);
    // The added 1 lets the upper end be drawn: {3, 5} gives 3, 4 or 5.
    return engine::Random::Range(videoDropRange[0], videoDropRange[1] + 1);
}

RoleMergeConfig::RoleMergeConfig()
    : ProgressTable(TablePath(NAME), {.duplicate = "The role-merge table has id {0} again in row {1}"}) {}

int RoleMergeConfig::GetBuyUnlockedLevel(int id) const {
    const auto found = std::ranges::find_if(_dataLst, [&](const Row* row) { return row->buyLimit >= id; });
    return found == _dataLst.end() ? -1 : (*found)->id;
}

}  // namespace game
