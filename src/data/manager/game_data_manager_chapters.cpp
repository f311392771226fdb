/*
 * Keeps chapter progress, the looks recorded for chapter monsters, the battle team, skill unlocks
 * and stamina, with the state held in _dataInfo. Setters that change the v9 fields directly save
 * them at once, while getters return a neutral value when nothing is loaded. The battle team is
 * built from the owned and activity lists on each call and is not stored. Skill groups open by
 * star count through CheckSkillUnlock, and UpgradeSkill raises a skill and saves it.
 */
#include "config/constants/define_constant.h"
#include "config/fighters/role_attribute_config.h"
#include "config/fighters/rpg_skill_config.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"
#include "engine/scene/random.h"

namespace game {

using namespace data;

namespace {

// Null when the group has not been entered.
const RpgSkillConfigItem* SkillInGroup(const std::vector<int>& unlocked, int groupid) {
    for (const int id : unlocked) {
        const RpgSkillConfigItem* row = Tables().RpgSkillConfig().GetItem(id);
        // Ids without a table row are skipped, so an unknown id in the list does no harm to the
        // search.
        if (row && row->SkillGroup() == groupid) return row;
    }
    return nullptr;
}

int IdOf(const RoleAttributeConfigItem* row) {
    return row ? row->id : 0;
}

}  // namespace

int GameDataManager::CurChapter() const {
    return _dataInfo ? _dataInfo->v9_curChapter : DefineConstant::CHAPTER_START_ID;
}

int GameDataManager::CurChapterLevel() const {
    return _dataInfo ? _dataInfo->v9_curChapterLevel : 0;
}

void GameDataManager::SaveCompleteChapter(int chapterId, int mission) {
    // Pairs compare by chapter first and mission second, so progress only moves forward. From (3,
    // 4), finishing (3, 5) is saved, while (3, 4) again or (2, 9) is ignored.
    if (!_dataInfo || std::pair(chapterId, mission) <= std::pair(CurChapter(), CurChapterLevel())) return;
    _dataInfo->v9_curChapter = chapterId;
    _dataInfo->v9_curChapterLevel = mission;
    _dataInfo->SaveDataV9();
}

const ChapterMonsterInfo* GameDataManager::GetChapterMonsterInfo(int chapterId) const {
    if (!_dataInfo) return nullptr;
    const auto found = _dataInfo->v9_chapterMonsterInfos.find(chapterId);
    // The pointer leads into the stored map, not to a copy, so it must not be kept beyond the life
    // of that entry.
    return found == _dataInfo->v9_chapterMonsterInfos.end() ? nullptr : &found->second;
}

void GameDataManager::AddChapterMonsterInfo(int chapterId, int skinId, int weaponId) {
    // The first look recorded for a chapter stays; later calls for the same chapter change
    // nothing.
    if (!_dataInfo || GetChapterMonsterInfo(chapterId)) return;
    _dataInfo->v9_chapterMonsterInfos[chapterId] = {skinId, weaponId};
    // These two sets mirror the map so that IsChapterUseSkin and IsChapterUseWeapon need no scan.
    // Whatever changes the map must update them too.
    _dataInfo->v9_runtimeChapterMonsterSkinIds.insert(skinId);
    _dataInfo->v9_runtimeChapterMonsterWeaponIds.insert(weaponId);
    _dataInfo->SaveDataV9();
}

bool GameDataManager::IsChapterUseSkin(int skinId) const {
    return _dataInfo && _dataInfo->v9_runtimeChapterMonsterSkinIds.contains(skinId);
}

bool GameDataManager::IsChapterUseWeapon(int weaponId) const {
    return _dataInfo && _dataInfo->v9_runtimeChapterMonsterWeaponIds.contains(weaponId);
}

const RoleAttributeConfigItem* GameDataManager::CurSkinAttributeConfigItem() const {
    // Strength follows the number of owned characters, not the equipped one: with 5 owned, the row
    // at index 4 is used.
    return _dataInfo ? Tables().RoleAttributeConfig().GetSkinAttributeByIndex(TotalOwnedRoles() - 1) : nullptr;
}

const RoleAttributeConfigItem* GameDataManager::CurWeaponAttributeConfigItem() const {
    return _dataInfo ? Tables().RoleAttributeConfig().GetWeaponAttributeByIndex(Count(OwnedWeapons()) - 1) : nullptr;
}

std::vector<BattlePlayerData> GameDataManager::GetBattlePlayerDatas() const {
    // The back() calls below need both lists to hold something, so an empty one gives an empty
    // team.
    if (OwnedSkins().empty() || OwnedWeapons().empty()) return {};
    // Everyone is as strong as the newest character and blade, which the captain has.
    BattlePlayerData member{.playerId = OwnedSkins().back().id,
                            .weaponId = OwnedWeapons().back(),
                            .isCaptain = true,
                            .playerAttributeId = IdOf(CurSkinAttributeConfigItem()),
                            .weaponAttributeId = IdOf(CurWeaponAttributeConfigItem())};
    std::vector team{member};

    // A copy, because the pool is trimmed and extended below and the owned list must stay as it
    // is.
    std::vector<int> blades = OwnedWeapons();
    // The newest blade is kept for the captain unless it is the only one. With blades 7, 8 and 9
    // the others draw from 7 and 8; with 7 alone they share it. The pool therefore never runs
    // empty before Pick.
    if (blades.size() > 1) blades.pop_back();
    blades.insert(blades.end(), GetActivityWeapons().begin(), GetActivityWeapons().end());
    member.isCaptain = false;
    // The captain's record is reused, so only the character and the blade change and both
    // attribute ids carry over to the whole team.
    const auto enlist = [&](int playerId) {
        member.playerId = playerId;
        member.weaponId = engine::Random::Pick(blades);
        team.push_back(member);
    };
    // Stops before the last owned character, who is already in the team as captain. With 4 owned
    // and 2 from activities the team has 1 + 3 + 2 = 6 members.
    for (int i = 0; i + 1 < TotalOwnedRoles(); ++i) enlist(OwnedSkins()[i].id);
    for (const int id : GetActivitySkins()) enlist(id);
    return team;
}

const std::vector<int>& GameDataManager::UnlockedRpgSkills() const {
    return _dataInfo ? _dataInfo->v9_unlockedRpgSkills : EMPTY<std::vector<int>>;
}

bool GameDataManager::IsSkillCanUnlock(int id) const {
    const RpgSkillConfigItem* row = _dataInfo ? Tables().RpgSkillConfig().GetItem(id) : nullptr;
    // Only the star count is tested here; no gold is checked. An id without a row can't be
    // unlocked.
    return row && Star() >= row->unlockCondition;
}

bool GameDataManager::UpgradeSkill(int id) {
    if (!_dataInfo || !_dataInfo->UpgradeSkill(id)) return false;
    // The gold that it cost is saved in this tick, so the level must be too.
    _dataInfo->SaveDataV9();
    return true;
}

bool GameDataManager::IsSkillGroupUnlocked(int groupid) const {
    return SkillInGroup(UnlockedRpgSkills(), groupid) != nullptr;
}

int GameDataManager::GetHighestLevelSkillInGroup(int groupid) const {
    // The first match is taken, so this is the highest level only as long as the unlocked list
    // holds one row for each group.
    const RpgSkillConfigItem* row = SkillInGroup(UnlockedRpgSkills(), groupid);
    return row ? row->Index() : 0;
}

void GameDataManager::CheckSkillUnlock() {
    if (!_dataInfo) return;
    for (const RpgSkillGroup* group : Tables().RpgSkillConfig().GroupDatas()) {
        // Each group must have at least one skill row, since front() on an empty list is
        // undefined.
        const int firstLevel = group->SkillConfigItems().front()->id;
        // Groups already entered are skipped, so gaining stars opens new groups but never raises a
        // skill in an open one.
        if (!IsSkillGroupUnlocked(group->GroupId()) && IsSkillCanUnlock(firstLevel))
            _dataInfo->UpgradeSkill(firstLevel);
    }
}

int GameDataManager::CurrentStamina() const {
    return _dataInfo ? _dataInfo->v9_stamina : 0;
}

int GameDataManager::MaxStamina() const {
    return _dataInfo ? _dataInfo->v9_maxStamina : 0;
}

float GameDataManager::NextStaminaRecoverCD() const {
    return _dataInfo ? _dataInfo->v9_lastRecoverStaminaTime : 0;
}

float GameDataManager::StaminaRecoverCD() const {
    return _dataInfo ? _dataInfo->v9_staminaRecoverCD : 0;
}

float GameDataManager::StaminaRecoverCount() const {
    return _dataInfo ? static_cast<float>(_dataInfo->v9_staminaRecoverCount) : 0;
}

bool GameDataManager::CostStamina() {
    // The check comes first, so nothing is spent at zero. With nothing loaded the stamina reads as
    // zero and the result is false.
    return CurrentStamina() > 0 && AddStamina(-1);
}

bool GameDataManager::AddStamina(int num) {
    if (!_dataInfo) return false;
    // The amount may be negative and is applied without limits, so a caller that spends must check
    // the balance first, as CostStamina does.
    _dataInfo->v9_stamina += num;
    _dataInfo->SaveDataV9();
    return true;
}

void GameDataManager::CaculateStaminaRecoverTime(float dt) {
    if (_dataInfo) _dataInfo->CaculateStaminaRecoverTime(dt);
}

}  // namespace game
