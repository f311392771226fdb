/*
 * Brings the profile up at start: reads the nine records in order, fills in what an absent one
 * should hold, and then catches up on the time away. The third record decides whether there is a
 * profile at all, and that answer is passed on, so that later steps can tell an old player without
 * a newer record from a new player. Lists that are not saved are rebuilt as soon as their sources
 * are in. Nothing is written until the last record has been read, and the catch-up comes last
 * because it works on fields from several records.
 */
#include <algorithm>
#include <cmath>

#include "config/arena/robot_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/constants/define_constant.h"
#include "config/general/global_config.h"
#include "config/general/language_config.h"
#include "config/global_row.h"
#include "core/game_text.h"
#include "core/global.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/neighbours.h"
#include "engine/base/log.h"
#include "engine/net/crypto.h"
#include "engine/storage/preferences.h"
#include "framework/settings/setting.h"
#include "framework/util.h"

namespace game {

using namespace data;
using namespace engine;
using framework::Setting;
using framework::Util;

namespace {

constexpr std::string_view V1_KEY = "f";
constexpr std::string_view V2_KEY = "g";
constexpr GameText DEFAULT_NAME = {10005};
constexpr int SPEECH_SKIPPED = 3;
constexpr int ROBOT_EASING_STEPS = 5;

// What a tester's new profile starts with.
constexpr std::string_view TEST_GOLD = "999999999999999999999999999999999999999999";
constexpr int TEST_LEGACY_GOLD = 100000;
constexpr int TEST_STARS = 10000;
constexpr int TEST_MATCH_COUNT = 100;

// Skips the delete when nothing is stored, as on every load after the first clean-up.
void DeleteObsolete(std::string_view key) {
    Preferences& preferences = Use<Preferences>();
    if (!preferences.GetString(key).empty()) preferences.Delete(key);
}

int HighestSceneFor(int stars) {
    const std::vector<float>* prices = Tables().GlobalConfig().GetFloatArr(GlobalRow::SCENE_UNLOCK_STARS);
    int highest = 0;
    // Looks at every price instead of stopping at the first that is too high, so the prices need
    // not rise. With 0, 50 and 200, a player with 120 stars gets 1. Negative prices are passed
    // over, and a missing row gives 0.
    for (int i = 0; prices && i < std::ssize(*prices); ++i) {
        if ((*prices)[i] >= 0 && (*prices)[i] <= static_cast<float>(stars)) highest = i;
    }
    return highest;
}

}  // namespace

template <class Record>
bool GameDataInfo::Read(std::string_view key) {
    std::optional<Record> stored = _store.Read<Record>(key);
    // Assigns only the part of the profile that belongs to this record. If nothing could be read,
    // its fields keep the values they had, which the loaders below rely on for their defaults.
    if (stored) static_cast<Record&>(*this) = std::move(*stored);
    return stored.has_value();
}

bool GameDataInfo::LoadData() {
    const bool haveData = LoadDataV3();
    const bool needsBlade = v3_forgingWeaponId == GameDataConst::NONE;
    // Relies on the locked queues that LoadDataV3 has just built. The choice is made here but
    // saved further down, once writing is allowed.
    if (needsBlade) UnlockedNextLockWeapon();
    LoadDataV4(haveData);
    LoadDataV5();
    LoadDataV6();
    LoadDataV7(haveData);
    LoadDataV8(haveData);
    LoadDataV9(haveData);
    LoadDataV10();
    LoadDataV11(haveData);

    // Only now that everything has been read may anything be written.
    _store.FinishReading();
    LoadDataV1();
    LoadDataV2();
    if (needsBlade) SaveDataV3();

    CaculateBuffRemainTime(offlineEsplaseTime);
    CalculateForgeRemainTime(offlineEsplaseTime);
    CalculateOfflineGold(offlineEsplaseTime);
    // Resets counters that belong to several records, so it has to follow all the reads, or a
    // later one would bring the old counts back.
    CheckLoginDate();
    // A clock that was set back gives a negative time, which counts as 0 here.
    CaculateStaminaRecoverTime(static_cast<float>(std::max<int64_t>(offlineEsplaseTime, 0)));
    return haveData;
}

void GameDataInfo::LoadDataV1() {
    DeleteObsolete(V1_KEY);
}

void GameDataInfo::LoadDataV2() {
    DeleteObsolete(V2_KEY);
}

bool GameDataInfo::LoadDataV3() {
    const bool haveData = Read<RecordV3>(V3_KEY);
    if (!haveData && _store.IsSetAside(V3_KEY)) {
        // The other records mean nothing without this one. They go aside with it, so that the set stays whole.
        LogError("The profile is damaged. Its records are kept aside, and a new one starts");
        for (std::string_view key : KEYS) _store.SetAside(key);
    }
    haveData ? ResumeProfile() : StartProfile();

    // Saved volumes may lie outside 0 to 1. The clamped ones are remembered again, so that
    // ResumeGame restores the same values.
    musicVolume = Setting::Config().zizivuvRecord ? 0 : std::clamp(lastMusicVolume, 0.0f, 1.0f);
    audioVolume = std::clamp(lastAudioVolume, 0.0f, 1.0f);
    playerVolume = std::clamp(lastPlayerVolume, 0.0f, 1.0f);
    RememberVolumes();
    // Both lists leave out what is owned, so they are built only after the profile has been
    // resumed or started.
    InitLockedWeapons();
    InitLockedSkins();
    return haveData;
}

void GameDataInfo::ResumeProfile() {
    offlineEsplaseTime = SecondsAway();
    const auto away = static_cast<float>(offlineEsplaseTime);
    // Stops at 0: with 300 seconds left and 500 away, the blade is simply ready.
    curLockWeapon.remainTime = std::max(curLockWeapon.remainTime - away, 0.0f);
    // Has no lower bound, so 100 seconds left after 400 away becomes -300.
    watchWeaponAdRemainTime -= away;
    // The home screen opens on these two, so it could never be reached to change them.
    if (!Tables().PlayerConfig().GetItem(curSkinId)) curSkinId = Tables().PlayerConfig().GetDefaultSkin();
    if (!Tables().WeaponConfig().GetItem(curWeaponId)) curWeaponId = Tables().WeaponConfig().GetDefaultWeapon();
    SyncConfigDatas(false);
}

void GameDataInfo::StartProfile() {
    // Comes first because it chooses curWeaponId and curSkinId, which the lines below enter into
    // the owned lists.
    SyncConfigDatas(true);
    robotInfos = {{Tables().RobotConfig().DEFAULT_MIN_AI_ID(), 0}};
    v3_ownedWeaponsArray.push_back(curWeaponId);
    // Having no blade in the forge makes LoadData choose the first one.
    v3_forgingWeaponId = GameDataConst::NONE;
    v3_forgeRemainTime = -1;
    UnlockRole(curSkinId);
    AddNewFreeRole(curSkinId);
    // Counts today as checked, so the daily counters are not reset at the end of this load.
    v3_lastAssignTime = Global::ServerTime();
    if (Setting::Config().innerTest) GrantTestProfile();
}

void GameDataInfo::GrantTestProfile() {
    // Built from text because the amount is larger than a 64-bit integer can hold.
    v3_gold = BigNumber(TEST_GOLD);
    if (Setting::Config().unlockedAllSkin) UnlockAllRoles();
    if (!Setting::Config().unlockedAllWeapon) return;
    // The first blade is skipped because StartProfile has already added the starting one, and a
    // second entry would raise the forge tier.
    for (const WeaponConfigItem* row : AfterFirst(Tables().WeaponConfig().DataLst())) {
        if (row->IsForged()) v3_ownedWeaponsArray.push_back(row->id);
    }
}

void GameDataInfo::SyncConfigDatas(bool first) {
    if (first) StartIdentity();
    // The old scheme's timer must point at a blade that is still locked. StartIdentity has to run
    // before this, as it fills the set that the search checks.
    if (first || unlockWeapons.contains(curLockWeapon.id)) InitNextLockWeapon();
    EaseRobots();
}

void GameDataInfo::StartIdentity() {
    const ConfigTables& tables = Tables();
    userId = RandomGuid();
    userCreateTime = Util::DateTimeToIsoTime(Util::TimeStampToDateTime(Global::ServerTime()));
    SetOfflineTime(Global::ServerTime());
    curWeaponId = tables.WeaponConfig().GetDefaultWeapon();
    unlockWeapons.insert(curWeaponId);
    curSkinId = tables.PlayerConfig().GetDefaultSkin();
    unlockSkins.insert(curSkinId);
    name = tables.LanguageConfig().GetValue(DEFAULT_NAME.id, name);
    if (!Setting::Config().innerTest) return;
    for (const WeaponConfigItem* row : tables.WeaponConfig().Rows()) unlockWeapons.insert(row->id);
    for (const PlayerConfigItem* row : tables.PlayerConfig().Rows()) unlockSkins.insert(row->id);
    gold = TEST_LEGACY_GOLD;
    v3_star = TEST_STARS;
}

// A player who comes back is out of practice.
void GameDataInfo::EaseRobots() {
    const int before = curRobotId;
    for (int step = 0; step < ROBOT_EASING_STEPS; ++step) {
        const RobotConfigItem* row = Tables().RobotConfig().GetItem(curRobotId);
        if (!row || row->PreRobotId() == 0) break;
        curRobotId = row->PreRobotId();
    }
    if (curRobotId != before) LogError("move robot id {}", curRobotId);
}

void GameDataInfo::LoadDataV4(bool haveData) {
    if (!Read<RecordV4>(V4_KEY) && haveData) SkipTutorial();
}

// Sets only fields of the fourth record. LoadDataV7 calls it as well, after that record has been
// read, so the flags set here win over the stored ones.
void GameDataInfo::SkipTutorial() {
    v4_selectSkinClicked = v4_buyRoleClicked = v4_skinSpeedUpClicked = v4_skinEggClicked = true;
    v4_selectWeaponClicked = v4_buyWeaponClicked = v4_weaponSpeedUpClicked = v4_weaponEggClicked = true;
    v4_skinSpeedUpUse = v4_skinEggUse = v4_weaponSpeedUpUse = v4_weaponEggUse = true;
    v4_selectSceneClicked = true;
    v4_skinSpeakIndex = SPEECH_SKIPPED;
}

void GameDataInfo::LoadDataV5() {
    Read<RecordV5>(V5_KEY);
    // Applies to every load of a test build, not just to a new profile, and comes before the boxes
    // are worked out, so that the first one is open.
    if (Setting::Config().innerTest) matchCount = TEST_MATCH_COUNT;
    CheckUnlockedBuffs();
}

void GameDataInfo::LoadDataV6() {
    Read<RecordV6>(V6_KEY);
    InitOfflineOutputDatas();
}

void GameDataInfo::LoadDataV7(bool haveData) {
    // Set before the early return, since it is needed whether or not the record exists.
    v7_loginDate = Util::TimeStampToDateTime(Global::ServerTime()).Date();
    if (Read<RecordV7>(V7_KEY)) return;
    const framework::SettingConfig& settings = Setting::Config();
    // Damage here says nothing about the profile's age, and is no reason to touch another record.
    const bool isOldProfile = haveData && !_store.IsSetAside(V7_KEY);
    if (isOldProfile || settings.innerTest) SkipTutorial();
    if (settings.innerTest && settings.unlockedAllSkin) UnlockAllActivitySkins();
    if (settings.innerTest && settings.unlockedAllWeapon) UnlockAllActivityWeapons();
}

void GameDataInfo::LoadDataV8(bool haveData) {
    if (!Read<RecordV8>(V8_KEY)) {
        // A profile from before this record takes over the older count, while a new one keeps the
        // default.
        if (haveData) v8_realMatchCount = matchCount;
        if (Setting::Config().innerTest) v8_realMatchCount = TEST_MATCH_COUNT;
    }
    // Runs after the seventh record, because activity characters and blades must stay out of the
    // gacha as well.
    InitLockedGachaDatas();
}

void GameDataInfo::LoadDataV9(bool haveData) {
    // The tables come first, as a profile without this record takes its starting stamina and timer
    // from them.
    InitV9GlobalParams();
    if (!Read<RecordV9>(V9_KEY)) {
        v9_stamina = v9_baseStamina;
        v9_lastRecoverStaminaTime = v9_staminaRecoverCD;
        v9_curChapter = DefineConstant::CHAPTER_START_ID;
        v9_upgradeSkillClicked = v9_rpgBattleClicked = haveData || Setting::Config().innerTest;
    }
    // The sets hold each skin and blade once, however many chapters share it.
    for (const auto& [chapterId, look] : v9_chapterMonsterInfos) {
        v9_runtimeChapterMonsterSkinIds.insert(look.monsterSkinId);
        v9_runtimeChapterMonsterWeaponIds.insert(look.monsterWeaponId);
    }
}

void GameDataInfo::InitV9GlobalParams() {
    const GlobalConfig& config = Tables().GlobalConfig();
    v9_maxStamina = config.GetIntValue(GlobalRow::MAX_STAMINA);
    v9_baseStamina = config.GetIntValue(GlobalRow::BASE_STAMINA);
    v9_rpgBattleUnlockLevel = config.GetIntValue(GlobalRow::RPG_BATTLE_UNLOCK_LEVEL);
    v9_upgradeSkillUnlockLevel = config.GetIntValue(GlobalRow::UPGRADE_SKILL_UNLOCK_LEVEL);

    const std::vector<float>* step = config.GetFloatArr(GlobalRow::STAMINA_RECOVER);
    // Both numbers must be usable, or the count stays 0 and RecoversStamina is false. Points below
    // 1 are refused because WholePart would cut them to 0. A row of 300 and 1.9 gives 1 point for
    // 300 seconds.
    if (step && step->size() >= 2 && std::isfinite((*step)[0]) && (*step)[0] > 0 && (*step)[1] >= 1) {
        v9_staminaRecoverCD = (*step)[0];
        v9_staminaRecoverCount = WholePart((*step)[1]);
    } else {
        LogError("Global row {} gives no seconds and points, so stamina does not recover", GlobalRow::STAMINA_RECOVER);
    }
}

void GameDataInfo::LoadDataV10() {
    if (Read<RecordV10>(V10_KEY)) {
        LogInfo("max unlock io level from v10 data is {}", v10_maxUnlockIOLevel);
    } else {
        // Without a record, the level is worked out from the stars, which the third record has
        // already supplied.
        v10_maxUnlockIOLevel = HighestSceneFor(v3_star);
        LogInfo("max unlock io level is {}", v10_maxUnlockIOLevel);
    }
}

void GameDataInfo::LoadDataV11(bool haveData) {
    // Only a new profile takes the value from the table. An older one without this record keeps
    // the field's default.
    if (Read<RecordV11>(V11_KEY) || haveData) return;
    v11_newerSlashCD = Tables().GlobalConfig().GetFloatValue(GlobalRow::NEWER_SLASH_CD);
}

}  // namespace game
