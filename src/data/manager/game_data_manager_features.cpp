/*
 * Keeps the player's achievement counters, the seven-day sign-in, the chosen and unlocked scenes
 * and the boxes open to the player, nearly all of it in `_dataInfo`. While no data is attached,
 * readers fall back to 0, -1, false or an empty list, and writers of saved values do nothing.
 * CheckSevendayReward tells whether a reward is due and GetSevenDayReward books it without asking
 * again, so the check has to come first. The chosen scene or the unlocked buffs, depending on the
 * test group, feed GetUnlockBoxes, and IsBuffStartUnlocked joins that list with a run of poor
 * matches held by the manager itself.
 */
#include <algorithm>

#include "config/arena/item_config.h"
#include "config/arena/scene_config.h"
#include "config/arena/scene_unlock_config.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/features/sevenday_config.h"
#include "core/global.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"
#include "framework/settings/setting.h"
#include "framework/util.h"

namespace game {

using namespace data;

namespace {

// A match with fewer stars is a poor one.
constexpr int GOOD_MATCH_STARS = 3;
constexpr size_t BOXES_FOR_START_BUFF = 3;

// Looks the key up with find, because operator[] would insert a zero entry for a missing key and
// cannot be used on a const map.
int ValueOrZero(const std::map<int, int>& entries, int key) {
    const auto found = entries.find(key);
    return found == entries.end() ? 0 : found->second;
}

}  // namespace

int GameDataManager::GetCurTypeAchievementId(AchievementType achievementType) const {
    return _dataInfo ? ValueOrZero(_dataInfo->v8_ownAchievements, static_cast<int>(achievementType)) : 0;
}

void GameDataManager::AddAchievement(AchievementType achievementType, int id) {
    if (!_dataInfo) return;
    // One id is kept per type, so a later achievement of the same type replaces the earlier one.
    _dataInfo->v8_ownAchievements[static_cast<int>(achievementType)] = id;
    _dataInfo->SaveDataV8();
}

// Changes the counters in memory without saving them, unlike AddAchievement.
void GameDataManager::ModifyAchievementData(int star, bool eatChicken, int killEnemy) {
    if (!_dataInfo) return;
    // The first match with a given star count has no entry yet; operator[] creates it at zero
    // before it is counted.
    CountUp(_dataInfo->v8_starCounts[star]);
    // A negative kill count is taken as 0, so that it cannot lower the running total.
    CountUp(_dataInfo->v8_totalKillEnemy, std::max(killEnemy, 0));
    _dataInfo->v8_singleMaxKillEnemy = std::max(_dataInfo->v8_singleMaxKillEnemy, killEnemy);
    if (eatChicken) CountUp(_dataInfo->v8_totalEatChickenCount);
}

void GameDataManager::IncreaseTotalWatchAdCount() {
    if (_dataInfo) CountUp(_dataInfo->v8_totalWatchAdCount);
}

int GameDataManager::GetSpecialStarCount(int star) const {
    return _dataInfo ? ValueOrZero(_dataInfo->v8_starCounts, star) : 0;
}

int GameDataManager::TotalWatchAdCount() const {
    return _dataInfo ? _dataInfo->v8_totalWatchAdCount : 0;
}

int GameDataManager::TotalEatChickenCount() const {
    return _dataInfo ? _dataInfo->v8_totalEatChickenCount : 0;
}

int GameDataManager::TotalKillEnemy() const {
    return _dataInfo ? _dataInfo->v8_totalKillEnemy : 0;
}

int GameDataManager::SingleMatchKillEnemy() const {
    return _dataInfo ? _dataInfo->v8_singleMaxKillEnemy : 0;
}

// Gives -1 rather than 0 without data, since 0 is a real count: no reward taken yet.
int GameDataManager::SevenDaySignCount() const {
    return _dataInfo ? _dataInfo->v7_sevenDayCount : -1;
}

// The number of rewards taken doubles as the index of the next row, so nothing is due once the
// table has no row at that index. The date test allows one claim for a login date:
// GetSevenDayReward moves the last date up to the current day, and the test then fails until a
// later login date is stored.
bool GameDataManager::CheckSevendayReward() const {
    return _dataInfo && _dataInfo->v7_sevenDayLastDate < _dataInfo->v7_loginDate &&
           Tables().SevendayConfig().GetItemByIndex(SevenDaySignCount());
}

void GameDataManager::GetSevenDayReward() {
    if (!_dataInfo) return;
    CountUp(_dataInfo->v7_sevenDayCount);
    _dataInfo->v7_sevenDayLastDate = framework::Util::TimeStampToDateTime(Global::ServerTime()).Date();
    _dataInfo->SaveDataV7();
}

int GameDataManager::CurSelectSceneIndex() const {
    return _dataInfo ? _dataInfo->v3_selectSceneId : 0;
}

void GameDataManager::ModifySelectScene(int sceneId) {
    // Choosing the scene that is already selected sends no event and costs no save.
    if (!_dataInfo || sceneId == _dataInfo->v3_selectSceneId) return;
    _dataInfo->v3_selectSceneId = sceneId;
    Report(DefineAnalysisEventId::PLAYER_SELECT_SCENE, sceneId);
    _dataInfo->SaveDataV3();
}

bool GameDataManager::IsSceneUnlock(int sceneId) const {
    // Scene ids are used as positions here, running from 0 to the row count less one.
    if (!_dataInfo || sceneId < 0 || sceneId >= Tables().SceneUnlockConfig().GetTotalCnt()) return false;
    const SceneUnlockConfigItem* row = Tables().SceneUnlockConfig().GetItem(sceneId);
    // A negative unlockScore marks a scene that no number of stars opens.
    return row && row->unlockScore >= 0 && row->unlockScore < Star();
}

int GameDataManager::GetMaxUnlcokScene() const {
    if (!_dataInfo) return 0;
    // Searches from the top, so the first hit is the highest scene. Scene 0 is not tested, because
    // it is the answer anyway when nothing above it is open.
    for (int id = Tables().SceneUnlockConfig().GetTotalCnt() - 1; id > 0; --id) {
        if (IsSceneUnlock(id)) return id;
    }
    return 0;
}

int GameDataManager::MaxUnlockIOLevel() const {
    return _dataInfo ? _dataInfo->v10_maxUnlockIOLevel : -1;
}

int GameDataManager::GetSceneConfigIndex() const {
    return _dataInfo ? _dataInfo->v8_sceneConfigIndex : 0;
}

void GameDataManager::SetSceneConfigIndex(int index) {
    if (!_dataInfo) return;
    _dataInfo->v8_sceneConfigIndex = index;
    _dataInfo->SaveDataV8();
}

const std::vector<const ItemConfigItem*>& GameDataManager::UnlockedBuffs() const {
    return _dataInfo ? _dataInfo->v5_unlockedBuff : EMPTY<std::vector<const ItemConfigItem*>>;
}

// Takes the last entry of the list as the new buff, which relies on newcomers standing at the end.
// If several arrive in one call, only that last id is kept; a call that adds nothing resets the id
// to NONE.
void GameDataManager::CheckUnlockedBuffs() {
    const bool grew = _dataInfo && _dataInfo->CheckUnlockedBuffs();
    _unlockedNewBuffId = grew ? UnlockedBuffs().back()->id : GameDataConst::NONE;
}

std::vector<int> GameDataManager::GetUnlockBoxes() const {
    std::vector<int> boxes;
    if (BattleBuffABTest() != EABTest::TestB) {
        for (const ItemConfigItem* item : UnlockedBuffs()) boxes.push_back(item->id);
    } else if (const SceneUnlockConfigItem* card = Tables().SceneUnlockConfig().GetItem(CurSelectSceneIndex())) {
        // For this group the boxes belong to the scene, whatever the stars.
        if (const SceneConfigItem* scene = Tables().SceneConfig().GetItem(card->sceneId)) boxes = scene->boxes;
    }
    return boxes;
}

bool GameDataManager::IsBuffStartUnlocked() const {
    if (framework::Setting::Config().innerTest) return true;
    // Needs three boxes or more and at least one poor match since the last good one.
    return GetUnlockBoxes().size() >= BOXES_FOR_START_BUFF && _startBuffCondition > 0;
}

// Counts poor matches in a row: results of 2, 1 and 3 stars take the counter to 1, 2 and back to
// 0.
void GameDataManager::CheckStartBuffCondition(int star) {
    _startBuffCondition = star >= GOOD_MATCH_STARS ? 0 : _startBuffCondition + 1;
}

void GameDataManager::InitBuffState() {
    _unlockedNewBuffId = GameDataConst::NONE;
    ResetStartBuffCondition();
}

}  // namespace game
