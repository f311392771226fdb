/*
 * Moves characters, blades, boxes, gacha prizes and skills between what the player owns and what
 * is still to be had. The owned lists are saved with the records, while the locked lists are
 * rebuilt from the tables at load by the Init methods, which leave out whatever is owned already.
 * After that, unlocks and swaps move ids between the two sides, so an id of the merge chain or the
 * forge should sit on one side only. The order of the owned characters is the merge order, and the
 * number of owned blades decides the forge tier.
 */
#include <algorithm>

#include "config/arena/item_config.h"
#include "config/buffs/buff_unlock_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "config/economy/weapon_forge_config.h"
#include "config/features/gacha_config.h"
#include "config/fighters/rpg_skill_config.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/neighbours.h"
#include "engine/scene/random.h"

namespace game {

using namespace data;
using namespace engine;

namespace {

constexpr int NONE = GameDataConst::NONE;
constexpr int MATCHES_FOR_FIRST_BOX = 2;

template <class Row>
void AddActivityRows(const std::vector<const Row*>& rows, std::vector<int>& ids) {
    for (const Row* row : AfterFirst(rows)) {
        if (row->GetSource() == GetSource::Activity && !Contains(ids, row->id)) ids.push_back(row->id);
    }
}

// The first rolls of a series all differ, so its candidates sit the draw out until there are three.
int DrawGachaItem(std::vector<int>& pool, const std::vector<int>& series) {
    // At most two candidates sit out below, so a pool of three still leaves one to pick.
    if (pool.size() < GameDataInfo::MIN_GACHA_POOL) return NONE;
    std::vector<int> sittingOut;
    if (series.size() < GameDataInfo::MIN_GACHA_POOL) {
        for (int id : series) {
            if (RemoveFirst(pool, id)) sittingOut.push_back(id);
        }
    }
    // The drawn id stays in the pool. A draw by itself gives nothing away.
    const int drawn = Random::Pick(pool);
    pool.insert(pool.end(), sittingOut.begin(), sittingOut.end());
    return drawn;
}

}  // namespace

bool GameDataInfo::IsSkinUnlocked(int id) const {
    return GetRoleIndex(id) != NONE || Contains(v7_activitySkins, id);
}

// Appending puts the character at the top of the merge chain, so the order of the calls decides
// the merge order.
void GameDataInfo::UnlockRole(int id) {
    if (IsSkinUnlocked(id)) return;
    v3_ownedRolesArray.push_back({id, 0});
    RemoveFirst(v3_lockedRolesArray, id);
}

void GameDataInfo::UnlockAllRoles() {
    for (const PlayerConfigItem* row : AfterFirst(Tables().PlayerConfig().DataLst())) {
        if (row->GetSource() == GetSource::Game) UnlockRole(row->id);
    }
}

void GameDataInfo::UnlockAllActivitySkins() {
    AddActivityRows(Tables().PlayerConfig().DataLst(), v7_activitySkins);
}

void GameDataInfo::UnlockAllActivityWeapons() {
    AddActivityRows(Tables().WeaponConfig().DataLst(), v7_activityWeapons);
}

// Compares each row's place in the table with the number of owned characters. With rows A to E and
// A, D and C owned, B at index 1 lies below 3 and counts as passed over, so the list becomes E, B
// and E is the next to be unlocked.
void GameDataInfo::InitLockedSkins() {
    const auto& rows = Tables().PlayerConfig().DataLst();
    // One that the player has gone past was swapped away, and comes round again at the very end.
    std::vector<int> passedOver;
    v3_lockedRolesArray.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->GetSource() != GetSource::Game || IsSkinUnlocked(rows[i]->id)) continue;
        (i < v3_ownedRolesArray.size() ? passedOver : v3_lockedRolesArray).push_back(rows[i]->id);
    }
    v3_lockedRolesArray.insert(v3_lockedRolesArray.end(), passedOver.begin(), passedOver.end());
}

int GameDataInfo::GetRoleIndex(int id) const {
    const auto found = std::ranges::find(v3_ownedRolesArray, id, &RoleInfo::id);
    return found == v3_ownedRolesArray.end() ? NONE : static_cast<int>(found - v3_ownedRolesArray.begin());
}

// The last of the chain leads to the first locked character, and so does an id that is not in the
// chain at all.
int GameDataInfo::GetNextMergeId(int id) const {
    const int index = GetRoleIndex(id);
    if (index != NONE && index + 1 < Count(v3_ownedRolesArray)) return v3_ownedRolesArray[index + 1].id;
    return v3_lockedRolesArray.empty() ? NONE : v3_lockedRolesArray.front();
}

int GameDataInfo::IncreaseRoleBuyTime(int id) {
    const int index = GetRoleIndex(id);
    return index == NONE ? NONE : ++v3_ownedRolesArray[index].buyTime;
}

// The newcomer takes over the old one's place in the chain along with its buyTime. The old id goes
// to the back of the locked list only after the draw, so it cannot be drawn in its own place.
int GameDataInfo::OnSwapSkin(int id) {
    const int index = GetRoleIndex(id);
    if (v3_lockedRolesArray.empty() || index == NONE) return NONE;
    const int newId = Random::Pick(v3_lockedRolesArray);
    v3_ownedRolesArray[index].id = newId;
    RemoveFirst(v3_lockedRolesArray, newId);
    v3_lockedRolesArray.push_back(id);

    // Left anywhere, the old one would be in play without being owned, and would earn like the last of the chain.
    if (curSkinId == id) curSkinId = newId;
    std::ranges::replace(v3_freeRoles, id, newId);
    if (Contains(v4_storedRoles, id)) {
        std::ranges::replace(v4_storedRoles, id, newId);
        SaveDataV4();
    }
    SaveDataV3();
    return newId;
}

// Goes by the place in the chain and not by the id, so a swapped-in character gets the row of the
// one it replaced.
const MergeSystemConfigItem* GameDataInfo::MergeRowOf(int id) const {
    return Tables().MergeSystemConfig().GetItemByIndex(GetRoleIndex(id));
}

const RoleMergeConfigItem* GameDataInfo::RoleTier() const {
    return Tables().RoleMergeConfig().GetItemByIndex(Count(v3_ownedRolesArray) - 1);
}

bool GameDataInfo::IsWeaponUnlocked(int id) const {
    return Contains(v3_ownedWeaponsArray, id) || Contains(v7_activityWeapons, id);
}

// Deals the blades out in random order, each to the queue of its group. The list of candidates is
// a copy, so erasing from it leaves the table alone. The blade in the forge is left out because it
// has already been taken from a queue.
void GameDataInfo::InitLockedWeapons() {
    std::vector<const WeaponConfigItem*> candidates = Tables().WeaponConfig().DataLst();
    std::erase_if(candidates, [&](const WeaponConfigItem* row) {
        return !row->IsForged() || IsWeaponUnlocked(row->id) || row->id == v3_forgingWeaponId;
    });
    v3_lockedWeapons.clear();
    while (!candidates.empty()) {
        const WeaponConfigItem* row = Random::Pick(candidates);
        v3_lockedWeapons[row->randomLevelGroup].push_back(row->id);
        std::erase(candidates, row);
    }
}

int GameDataInfo::TotalLockedWeapon() const {
    int total = 0;
    for (const auto& [group, queue] : v3_lockedWeapons) total += Count(queue);
    return total;
}

int GameDataInfo::GetNextLockWeapon() {
    const WeaponForgeConfigItem* row = ForgingTier();
    if (!row) return NONE;
    std::set<int> groupsLeft;
    // A queue that has run dry keeps its key in the map, so only groups with a blade left may
    // enter the draw.
    for (const auto& [group, queue] : v3_lockedWeapons) {
        if (!queue.empty()) groupsLeft.insert(group);
    }
    const int group = row->GetRandomGroup(groupsLeft);
    return group == NONE ? NONE : TakeFront(v3_lockedWeapons[group]);
}

void GameDataInfo::UnlockedNextLockWeapon() {
    // The finished blade has to be counted before the next is chosen, since ForgingTier goes by
    // the number owned. With 4 owned and one finished, the next comes from the row at index 5.
    if (v3_forgingWeaponId != NONE) v3_ownedWeaponsArray.push_back(v3_forgingWeaponId);
    v3_forgingWeaponId = GetNextLockWeapon();
    v3_forgeRemainTime = -1;
    v3_isForging = false;
}

int GameDataInfo::OnSwapWeapon(int id) {
    const auto owned = std::ranges::find(v3_ownedWeaponsArray, id);
    if (owned == v3_ownedWeaponsArray.end()) return NONE;
    const WeaponConfigItem* row = Tables().WeaponConfig().GetItem(id);
    // Draws only when the old blade has a row, since its group is needed to put it back. A blade
    // drawn before that check would be lost from the queues.
    const int newId = row ? GetNextLockWeapon() : NONE;
    if (newId == NONE) return NONE;
    *owned = newId;
    // Put back after the draw, so the swap cannot return the same blade. It waits at the end of
    // its own group, which may differ from the newcomer's.
    v3_lockedWeapons[row->randomLevelGroup].push_back(id);
    if (curWeaponId == id) curWeaponId = newId;
    SaveDataV3();
    return newId;
}

const WeaponForgeConfigItem* GameDataInfo::ForgeTier() const {
    return Tables().WeaponForgeConfig().GetItemByIndex(Count(v3_ownedWeaponsArray) - 1);
}

// One row further than ForgeTier: with 4 blades owned, that one reads index 3 and this one index
// 4.
const WeaponForgeConfigItem* GameDataInfo::ForgingTier() const {
    return Tables().WeaponForgeConfig().GetItemByIndex(Count(v3_ownedWeaponsArray));
}

// Takes the first row in table order that is not unlocked. When none is left, curLockWeapon keeps
// its old value.
int GameDataInfo::InitNextLockWeapon() {
    for (const WeaponConfigItem* row : Tables().WeaponConfig().DataLst()) {
        if (unlockWeapons.contains(row->id)) continue;
        curLockWeapon = {row->id, row->unlockTime};
        return row->id;
    }
    return NONE;
}

int GameDataInfo::UnlockWeapon() {
    if (curLockWeapon.remainTime > 0) return NONE;
    unlockWeapons.insert(curLockWeapon.id);
    const int next = InitNextLockWeapon();
    SaveData();
    return next;
}

bool GameDataInfo::CheckUnlockedBuffs() {
    const size_t before = v5_unlockedBuff.size();
    v5_unlockedBuff.clear();
    const auto& rows = Tables().BuffUnlockConfig().DataLst();
    for (const BuffunlockConfigItem* row : rows) {
        const ItemConfigItem* item = Tables().ItemConfig().GetItem(row->itemId);
        // The first box opens by matches played and the others by stars, so both counts must be
        // loaded before this runs.
        const bool earned = row == rows.front() ? matchCount >= MATCHES_FOR_FIRST_BOX : v3_star >= row->unlockCount;
        if (item && earned) v5_unlockedBuff.push_back(item);
    }
    return v5_unlockedBuff.size() > before;
}

// Needs the owned characters and blades as well as those from activities, so it runs after their
// records have been read.
void GameDataInfo::InitLockedGachaDatas() {
    v8_lockedGachaSkins.clear();
    v8_lockedGachaWeapons.clear();
    for (const GachaConfigItem* row : Tables().GachaConfig().SkinDatas()) {
        if (!IsSkinUnlocked(row->itemID)) v8_lockedGachaSkins.push_back(row->itemID);
    }
    for (const GachaConfigItem* row : Tables().GachaConfig().WeaponDatas()) {
        if (!IsWeaponUnlocked(row->itemID)) v8_lockedGachaWeapons.push_back(row->itemID);
    }
}

int GameDataInfo::GetGachaSkinId() {
    return DrawGachaItem(v8_lockedGachaSkins, v8_gachaSkins);
}

int GameDataInfo::GetGachaWeaponId() {
    return DrawGachaItem(v8_lockedGachaWeapons, v8_gachaWeapons);
}

// A group holds one step of its skill at a time. If 1 leads to 2 and 2 to 3, a player with 1 can
// take 2, which replaces it, but is refused 3. A group with nothing owned accepts the wanted id as
// it is. Saving is left to the caller.
bool GameDataInfo::UpgradeSkill(int id) {
    const RpgSkillConfig& skills = Tables().RpgSkillConfig();
    const RpgSkillConfigItem* wanted = skills.GetItem(id);
    if (!wanted) return false;
    bool groupEntered = false;
    for (const int ownedId : v9_unlockedRpgSkills) {
        // An id that the table lacks stays in the list: a later table may know it again.
        const RpgSkillConfigItem* owned = skills.GetItem(ownedId);
        if (!owned || owned->SkillGroup() != wanted->SkillGroup()) continue;
        groupEntered = owned->nextId != id;
        if (groupEntered) continue;
        RemoveFirst(v9_unlockedRpgSkills, ownedId);
        // The removal has invalidated the loop's iterators, so the loop must end here.
        break;
    }
    if (!groupEntered) v9_unlockedRpgSkills.push_back(id);
    return !groupEntered;
}

}  // namespace game
