/*
 * Supplies the numbers behind the merge board: free slots, stored characters, purchase prices, egg
 * payouts and a few counters. State lives in _dataInfo, and the methods here allow for it being
 * unset by returning a fallback or doing nothing. Prices live in the merge table under the
 * position of a character in the owned list, so InitSkinBuyPrice fills them from saved purchase
 * counts and IncreaseRoleBuyTime refreshes one after a purchase. Both egg payouts read those
 * prices through RowsOnSale and add a share of the board's output.
 */
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"

namespace game {

using namespace data;
using super_calculator::BigNumber;

namespace {

// A merge egg pays this many purchases of the best character on sale, and this many seconds of the board's output.
constexpr float MERGE_EGG_PURCHASES = 2;
constexpr float MERGE_EGG_SECONDS = 60;

// The rows of the owned characters that can be bought at this stage, in merge order.
std::vector<const MergeSystemConfigItem*> RowsOnSale(const GameDataInfo& info, const RoleMergeConfigItem& stage) {
    std::vector<const MergeSystemConfigItem*> rows;
    for (const RoleInfo& role : info.v3_ownedRolesArray) {
        // An owned character may have no merge row, and the null is dropped here so callers can
        // dereference every entry.
        const MergeSystemConfigItem* row = info.MergeRowOf(role.id);
        if (row && row->id <= stage.buyLimit) rows.push_back(row);
    }
    return rows;
}

}  // namespace

const std::vector<int>& GameDataManager::FreeRoles() const {
    return _dataInfo ? _dataInfo->v3_freeRoles : EMPTY<std::vector<int>>;
}

// Replaces the whole list and does not save it.
void GameDataManager::UpdateFreeRoles(std::vector<int> datas) {
    if (_dataInfo) _dataInfo->v3_freeRoles = std::move(datas);
}

// When the store is full the id is dropped without notice. Together with GetStoredRole this forms
// a queue: added at the back, taken from the front.
void GameDataManager::AddStoredRole(int id) {
    if (_dataInfo && Count(_dataInfo->v4_storedRoles) < GameDataConst::TotalStoredRoles) {
        _dataInfo->v4_storedRoles.push_back(id);
    }
}

int GameDataManager::GetStoredRole() {
    return _dataInfo ? TakeFront(_dataInfo->v4_storedRoles) : GameDataConst::NONE;
}

bool GameDataManager::HaveStoredRole() const {
    return _dataInfo && !_dataInfo->v4_storedRoles.empty();
}

void GameDataManager::InitSkinBuyPrice() {
    const std::vector<RoleInfo>& owned = OwnedSkins();
    for (int i = 0; i < Count(owned); ++i) Tables().MergeSystemConfig().UpdateRealTimeBuyPrice(i, owned[i].buyTime);
}

// The position is looked up first, so an id that is not owned changes neither the count nor the
// price.
void GameDataManager::IncreaseRoleBuyTime(int id) {
    if (!_dataInfo) return;
    const int index = _dataInfo->GetRoleIndex(id);
    if (index == GameDataConst::NONE) return;
    Tables().MergeSystemConfig().UpdateRealTimeBuyPrice(index, _dataInfo->IncreaseRoleBuyTime(id));
}

const MergeSystemConfigItem* GameDataManager::GetMergeSystemConfigItemByRoleId(int id) const {
    return _dataInfo ? _dataInfo->MergeRowOf(id) : nullptr;
}

const RoleMergeConfigItem* GameDataManager::CurRoleMergeConfigItem() const {
    return _dataInfo ? _dataInfo->RoleTier() : nullptr;
}

int GameDataManager::GetNextMergeId(int id) const {
    return _dataInfo ? _dataInfo->GetNextMergeId(id) : GameDataConst::NONE;
}

BigNumber GameDataManager::GetGoldEggOutput() const {
    const RoleMergeConfigItem* stage = CurRoleMergeConfigItem();
    // A stage exists only when _dataInfo is set, which is why the code below dereferences it
    // without a check. With no free roles the payout is zero.
    if (!stage || FreeRoles().empty()) return {};
    BigNumber best;
    for (const MergeSystemConfigItem* row : RowsOnSale(*_dataInfo, *stage)) {
        if (row->RealTimeBuyPrice() > best) best = row->RealTimeBuyPrice() * row->goldOutputExtraParam;
    }
    return best + _dataInfo->BoardOutput() * _goldOutputBaseParam * stage->videoGold;
}

BigNumber GameDataManager::GetMergeEggOutput() const {
    const RoleMergeConfigItem* stage = CurRoleMergeConfigItem();
    if (!stage || FreeRoles().empty()) return {};
    const std::vector<const MergeSystemConfigItem*> onSale = RowsOnSale(*_dataInfo, *stage);
    // RowsOnSale keeps merge order, so the last row is the best character on sale. With none on
    // sale only the output part is paid.
    const BigNumber price = onSale.empty() ? BigNumber() : onSale.back()->RealTimeBuyPrice();
    // With a price of 500 and an output of 10 a second this gives 500 * 2 + 10 * 60 = 1600.
    return price * MERGE_EGG_PURCHASES + _dataInfo->BoardOutput() * MERGE_EGG_SECONDS;
}

int GameDataManager::DailyWatchVideoTime() const {
    return _dataInfo ? _dataInfo->v3_dailyWatchVideoTime : 0;
}

void GameDataManager::IncreaseWatchVideoTime() {
    if (!_dataInfo) return;
    CountUp(_dataInfo->v3_dailyWatchVideoTime);
    _dataInfo->SaveDataV3();
}

int GameDataManager::DailyShowMergeEggTime() const {
    return _dataInfo ? _dataInfo->v5_mergeEggShowCount : 0;
}

void GameDataManager::IncreaseShowMergeEggTime() {
    if (!_dataInfo) return;
    CountUp(_dataInfo->v5_mergeEggShowCount);
    _dataInfo->SaveDataV5();
}

int GameDataManager::ExtraGoldCount() const {
    // Returns -1 rather than 0 while nothing is loaded, so callers can tell that from a count of
    // zero.
    return _dataInfo ? _dataInfo->v7_extraGoldCount : -1;
}

void GameDataManager::IncreaseExtraGoldCount() {
    if (!_dataInfo) return;
    CountUp(_dataInfo->v7_extraGoldCount);
    _dataInfo->SaveDataV7();
}

}  // namespace game
