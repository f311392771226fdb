#pragma once

#include "bignumber/big_number.h"
#include "config/table/row_table.h"

namespace game {

// What a character of one level earns and costs on the merge board.
struct MergeSystemConfigItem {
    int id = 0;
    std::string goldOutput;       // each second
    std::string mergeGoldOutput;  // when two of them merge
    std::string buyPrice;         // of the first purchase
    float autoDropDelay = 0;
    float buyFlatParam = 0;          // each purchase multiplies the price by this
    float goldOutputExtraParam = 0;  // the gold egg pays this many times the price

    TABLE_COLUMNS(id, goldOutput, mergeGoldOutput, buyPrice, autoDropDelay, buyFlatParam, goldOutputExtraParam)
    void Init();

    const super_calculator::BigNumber& GoldOutput() const { return _goldOutput; }
    const super_calculator::BigNumber& MergeGoldOutput() const { return _mergeGoldOutput; }
    const super_calculator::BigNumber& BaseBuyPrice() const { return _baseBuyPrice; }

    // The price of the next purchase. It is the one thing in a table that changes in play: the player data updates it
    // with the number of purchases made, and everything that shows a price reads it here.
    const super_calculator::BigNumber& RealTimeBuyPrice() const { return _realTimeBuyPrice; }
    const super_calculator::BigNumber& UpdateRealTimeBuyPrice(int buyTime) const;

private:
    super_calculator::BigNumber _goldOutput;
    super_calculator::BigNumber _mergeGoldOutput;
    super_calculator::BigNumber _baseBuyPrice;
    mutable super_calculator::BigNumber _realTimeBuyPrice;
};

// The levels of the merge chain. The row at an index belongs to the character that was unlocked at that index.
class MergeSystemConfig : public ProgressTable<MergeSystemConfigItem> {
public:
    static constexpr std::string_view NAME = "mergesystemconfig";

    MergeSystemConfig();

    void UnInitialize() override;

    super_calculator::BigNumber UpdateRealTimeBuyPrice(int index, int buyTime) const;
};

}  // namespace game
