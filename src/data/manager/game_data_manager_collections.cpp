/*
 * Tracks which characters and weapons the player owns, wears, can still win or has received from
 * activities. Both kinds follow the same pattern: a check against _dataInfo, a change to its
 * lists, then a save or a report where one is needed. Equipping demands an unlocked item, and
 * swapping demands a late enough stage and something still locked. Getters that return references
 * fall back to a shared empty value when nothing is loaded.
 */
#include "config/cast/weapon_config.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "config/economy/weapon_forge_config.h"
#include "config/known_row.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"

namespace game {

using namespace data;
using Event = DefineAnalysisEventId;

namespace {

constexpr int NONE = GameDataConst::NONE;
// The character that stands in while nothing is loaded.
constexpr int START_SKIN = 2;
// Swaps are offered from these stages of the board and the forge on.
constexpr int FIRST_SKIN_SWAP_STAGE = 9;
// Compared with the id of the current forge row, inclusive: stage 4 allows swaps, stage 3 does
// not.
constexpr int FIRST_WEAPON_SWAP_STAGE = 4;

}  // namespace

int GameDataManager::CurSkinId() const {
    return _dataInfo ? _dataInfo->curSkinId : START_SKIN;
}

bool GameDataManager::EquipSkin(int skinId) {
    // The unlock test must stay first: it is false when _dataInfo is null, and only then is the
    // dereference after it skipped. Putting on the skin already worn returns false and neither
    // saves nor reports.
    if (!IsRoleUnlocked(skinId) || skinId == _dataInfo->curSkinId) return false;
    _dataInfo->curSkinId = skinId;
    _dataInfo->SaveData();
    ReportValue(Event::PLAYER_SKIN_EQUIP, skinId);
    return true;
}

bool GameDataManager::IsRoleUnlocked(int id) const {
    return _dataInfo && _dataInfo->IsSkinUnlocked(id);
}

void GameDataManager::UnlockedRole(int id) {
    if (!_dataInfo) return;
    _dataInfo->UnlockRole(id);
    ReportValue(Event::PLAYER_SKIN_UNLOCK, id);
    _dataInfo->SaveDataV3();
}

const std::vector<RoleInfo>& GameDataManager::OwnedSkins() const {
    return _dataInfo ? _dataInfo->v3_ownedRolesArray : EMPTY<std::vector<RoleInfo>>;
}

int GameDataManager::TotalSkinsCount() const {
    // Counts the rows of the merge table, owned or not, so it does not change as the player
    // unlocks characters.
    return Tables().MergeSystemConfig().GetTotalCnt();
}

const RoleInfo* GameDataManager::GetRoleInfoByIndex(int index) const {
    // An index out of range gives null. The pointer leads into the owned list and can dangle once
    // that list grows, so use it at once.
    return index >= 0 && index < TotalOwnedRoles() ? &OwnedSkins()[index] : nullptr;
}

const std::vector<int>& GameDataManager::GetActivitySkins() const {
    return _dataInfo ? _dataInfo->v7_activitySkins : EMPTY<std::vector<int>>;
}

void GameDataManager::AddActivitySkin(int skinId) {
    // A skin the player already has is ignored, which also leaves the flag for new activity skins
    // untouched.
    if (!_dataInfo || IsRoleUnlocked(skinId)) return;
    _dataInfo->v7_activitySkins.push_back(skinId);
    _unlockedNewActivitySkin = true;
    _dataInfo->SaveDataV7();
}

bool GameDataManager::CanSwapSkin() const {
    const RoleMergeConfigItem* stage = CurRoleMergeConfigItem();
    // A null stage also covers the case of no loaded data, so _dataInfo is dereferenced only after
    // that test. At stage 9 with one locked character the swap is offered; at stage 8 it is not.
    return stage && stage->id >= FIRST_SKIN_SWAP_STAGE && !_dataInfo->v3_lockedRolesArray.empty();
}

int GameDataManager::DoSwapSkinAction(int id) {
    // NONE tells the caller that no swap was made. Checking here again means a caller may skip
    // CanSwapSkin, and the report is sent only for swaps that are allowed.
    if (!CanSwapSkin()) return NONE;
    ReportValue(Event::PLAYER_SWAP_SKIN, id);
    return _dataInfo->OnSwapSkin(id);
}

int GameDataManager::CurWeaponId() const {
    return _dataInfo ? _dataInfo->curWeaponId : KnownRow::START_WEAPON;
}

bool GameDataManager::EquipWeapon(int weaponId) {
    // As in EquipSkin, the unlock test guards the dereference that follows and must come first.
    if (!IsWeaponUnlocked(weaponId) || weaponId == _dataInfo->curWeaponId) return false;
    _dataInfo->curWeaponId = weaponId;
    _dataInfo->SaveData();
    ReportValue(Event::PLAYER_WEAPON_EQUIP, weaponId);
    return true;
}

bool GameDataManager::IsWeaponUnlocked(int weaponId) const {
    return _dataInfo && _dataInfo->IsWeaponUnlocked(weaponId);
}

const std::vector<int>& GameDataManager::OwnedWeapons() const {
    return _dataInfo ? _dataInfo->v3_ownedWeaponsArray : EMPTY<std::vector<int>>;
}

const LockedWeaponQueues& GameDataManager::LockedWeapons() const {
    return _dataInfo ? _dataInfo->v3_lockedWeapons : EMPTY<LockedWeaponQueues>;
}

int GameDataManager::TotalLockedWeapon() const {
    return _dataInfo ? _dataInfo->TotalLockedWeapon() : 0;
}

int GameDataManager::TotalOpenedWeapon() const {
    // A weapon in the forge is counted on its own, beside the owned and the locked ones. With 5
    // owned, 3 locked and one being forged the total is 9. Activity weapons are not included.
    return Count(OwnedWeapons()) + TotalLockedWeapon() + (ForgingWeaponId() == NONE ? 0 : 1);
}

const std::vector<int>& GameDataManager::GetActivityWeapons() const {
    return _dataInfo ? _dataInfo->v7_activityWeapons : EMPTY<std::vector<int>>;
}

void GameDataManager::AddActivityWeapon(int weaponId) {
    if (!_dataInfo || IsWeaponUnlocked(weaponId)) return;
    _dataInfo->v7_activityWeapons.push_back(weaponId);
    _unlockedNewActivityWeapon = true;
    _dataInfo->SaveDataV7();
}

bool GameDataManager::CanSwapWeapon() const {
    const WeaponForgeConfigItem* stage = CurForgeConfigItem();
    // Needs both a late enough forge stage and a weapon left in the locked queues, since there
    // would be nothing to swap otherwise.
    return stage && stage->id >= FIRST_WEAPON_SWAP_STAGE && TotalLockedWeapon() > 0;
}

int GameDataManager::DoSwapWeaponAction(int id) {
    if (!CanSwapWeapon()) return NONE;
    ReportValue(Event::PLAYER_SWAP_WEAPON, id);
    return _dataInfo->OnSwapWeapon(id);
}

float GameDataManager::WatchWeaponAdRemainTime() const {
    return _dataInfo ? _dataInfo->watchWeaponAdRemainTime : 0;
}

void GameDataManager::GM_UnlockWeapon() {
    if (_dataInfo) _dataInfo->UnlockedNextLockWeapon();
}

void GameDataManager::GM_UnlockSkin() {
    if (!_dataInfo) return;
    const std::vector<int>& locked = _dataInfo->v3_lockedRolesArray;
    // The locked list can contain ids that already count as unlocked, so the first one that does
    // not is searched for. If there is none, nothing happens.
    const auto next = std::ranges::find_if(locked, [&](int id) { return !IsRoleUnlocked(id); });
    if (next != locked.end()) _dataInfo->UnlockRole(*next);
}

void GameDataManager::UnlockAllWeapon() {
    if (!_dataInfo) return;
    std::vector<int>& owned = _dataInfo->v3_ownedWeaponsArray;
    for (const WeaponConfigItem* row : AfterFirst(Tables().WeaponConfig().DataLst())) {
        // Only weapons earned in the game itself are added here; those from activities are handled
        // by the call after the loop. The Contains test keeps ids from entering the list twice.
        if (row->GetSource() == GetSource::Game && !Contains(owned, row->id)) owned.push_back(row->id);
    }
    _dataInfo->UnlockAllActivityWeapons();
}

void GameDataManager::UnlockAllSkin() {
    if (!_dataInfo) return;
    _dataInfo->UnlockAllRoles();
    _dataInfo->UnlockAllActivitySkins();
}

}  // namespace game
