#include "config/economy/merge_system_config.h"

#include <cmath>
#include <limits>

using super_calculator::BigNumber;

namespace game {

void MergeSystemConfigItem::Init() {
    _goldOutput = BigNumber(goldOutput);
    _mergeGoldOutput = BigNumber(mergeGoldOutput);
    _baseBuyPrice = BigNumber(buyPrice);
    _realTimeBuyPrice = _baseBuyPrice;
}

const BigNumber& MergeSystemConfigItem::UpdateRealTimeBuyPrice(int buyTime) const {
    // An infinite factor would count as 0 and give the character away.
    const float growth = std::pow(buyFlatParam, static_cast<float>(buyTime));
    _realTimeBuyPrice = _baseBuyPrice * std::min(growth, std::numeric_limits<float>::max());
    return _realTimeBuyPrice;
}

MergeSystemConfig::MergeSystemConfig()
    : ProgressTable(TablePath(NAME), {.duplicate = "merge system config the item is exists id = {0}",
                                      // Worded as a miss in the character table, since each merge level is a character.
                                      .missing = "get player id failed {0}"}) {}

void MergeSystemConfig::UnInitialize() {
    ProgressTable::UnInitialize();
    _dataLst.clear();
}

BigNumber MergeSystemConfig::UpdateRealTimeBuyPrice(int index, int buyTime) const {
    const Row* row = GetItemByIndex(index);
    return row ? row->UpdateRealTimeBuyPrice(buyTime) : BigNumber();
}

}  // namespace game
