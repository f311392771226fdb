#pragma once

#include <set>

#include "bignumber/big_number.h"
#include "config/table/row_table.h"

namespace game {

// One level of the forge. Price, work and the extra workers are those of reaching the level; the rest holds once there.
struct WeaponForgeConfigItem {
    int id = 0;
    std::string price;
    int time = 0;                     // seconds of work
    std::vector<int> randomPriority;  // the weight of each blade group
    std::string incomeAddParam;       // the blades' share of the gold for a match
    std::string levelReward;
    int workerNum = 0;  // the extra workers of a boost
    float workerTime = 0;
    float workerRatio = 0;      // work done in a second for each blade owned
    float tempWorkerRatio = 0;  // and for each extra worker
    std::string offlineOutput;  // gold for each second away

    TABLE_COLUMNS(id, price, time, randomPriority, incomeAddParam, levelReward, workerNum, workerTime, workerRatio,
                  tempWorkerRatio, offlineOutput)
    void Init();

    const super_calculator::BigNumber& Price() const { return _price; }
    const super_calculator::BigNumber& IncomeAddParam() const { return _incomeAddParam; }
    const super_calculator::BigNumber& OfflineOutput() const { return _offlineOutput; }
    // Draws one of the given blade groups by weight; -1 when none of them has any.
    int GetRandomGroup(const std::set<int>& checkRange) const;

private:
    super_calculator::BigNumber _price;
    super_calculator::BigNumber _incomeAddParam;
    super_calculator::BigNumber _offlineOutput;
};

// The levels of the forge, one for each number of blades owned.
class WeaponForgeConfig : public ProgressTable<WeaponForgeConfigItem> {
public:
    static constexpr std::string_view NAME = "weaponforgeconfig";

    WeaponForgeConfig();
};

}  // namespace game
