#pragma once

#include "bignumber/big_number.h"
#include "config/table/row_table.h"

namespace game {

// What the merge board offers at one stage. The levels in it are ids of the merge-system table.
struct RoleMergeConfigItem {
    int id = 0;
    std::string incomeAddParam;  // the characters' share of the gold for a match
    std::string levelReward;
    int buyLimit = 0;       // the highest level on sale
    int autoDropLimit = 0;  // the level that drops by itself
    int videoDropNum = 0;
    std::vector<int> videoDropRange;  // the lowest and highest level that a video drops
    float videoGold = 0;              // the gold egg pays this many seconds of the board's earnings
    int posNum = 0;                   // slots on the board

    TABLE_COLUMNS(id, incomeAddParam, levelReward, buyLimit, autoDropLimit, videoDropNum, videoDropRange, videoGold,
                  posNum)
    void Init();

    const super_calculator::BigNumber& IncomeAddParam() const { return _incomeAddParam; }
    // Any level in `videoDropRange`. A range that lacks an end gives its one level, or the first.
    int GetVideoDropId() const;

private:
    super_calculator::BigNumber _incomeAddParam;
};

// The stages of the merge board, one for each number of characters unlocked.
class RoleMergeConfig : public ProgressTable<RoleMergeConfigItem> {
public:
    static constexpr std::string_view NAME = "rolemergeconfig";

    RoleMergeConfig();

    // The first stage at which level `id` is on sale, or -1.
    int GetBuyUnlockedLevel(int id) const;
};

}  // namespace game
