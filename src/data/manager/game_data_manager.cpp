/*
 * Loads the player's data and gives guarded access to its settings, volumes, test groups and
 * full-screen ad timers. Load creates the GameDataInfo and syncs it, and only then reads the
 * tables and starts the economy; the accessors check that the object exists before they touch it.
 * Switches and test groups save their record as they change, while volumes and timers change only
 * in memory. Ads wait for two countdowns, which DecreaseSlashCD lowers and of which ResetSlashCD
 * restarts one.
 */
#include "data/manager/game_data_manager.h"

#include <algorithm>

#include "config/general/global_config.h"
#include "config/global_row.h"
#include "core/global.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/neighbours.h"
#include "framework/device/device_manager.h"

namespace game {

using namespace data;

namespace {

constexpr float VIBRATE_SECONDS = 0.2f;

// Both copies move together, so the remembered one cannot bring back an older setting. A volume of
// 1.4 is stored as 1.
void SetVolume(float& live, float& remembered, float volume) {
    live = remembered = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

// Defined here because the header only forward-declares GameDataInfo, and unique_ptr needs the
// complete type to delete it.
GameDataManager::GameDataManager() = default;
GameDataManager::~GameDataManager() = default;

bool GameDataManager::Load() {
    // A false result does not stop the load: a first launch goes through the same steps, and the
    // caller learns of it at the end.
    const bool haveData = LoadGameData();
    _dataInfo->SyncGameData();

    InitGlobalParams();
    LoadCommentsData();
    InitSkinBuyPrice();
    InitOnlineOutputDatas();

    BeginCalculateOnlineGold();
    InitBuffState();
    ResetGachaCdDelay();
    CheckSkillUnlock();
    // InitGlobalParams must have read _slashCD by now. Copied earlier it would still be 0, and the
    // first wait would be skipped.
    _v11_slashCD = _slashCD;
    return haveData;
}

bool GameDataManager::LoadGameData() {
    // Replaces an earlier object, so pointers taken from DataInfo before this call are dead. The
    // new one stays even when LoadData returns false.
    _dataInfo = std::make_unique<GameDataInfo>(framework::DeviceHelper::GetDeviceId());
    return _dataInfo->LoadData();
}

void GameDataManager::InitGlobalParams() {
    const GlobalConfig& config = Tables().GlobalConfig();
    _goldOutputBaseParam = config.GetFloatValue(GlobalRow::GOLD_OUTPUT_BASE_PARAM);
    _dailyGachaTotal = config.GetIntValue(GlobalRow::DAILY_GACHA_TOTAL);
    _forgePushMinTime = config.GetFloatValue(GlobalRow::FORGE_PUSH_MIN_TIME);
    _slashCD = config.GetFloatValue(GlobalRow::SLASH_CD);
    _resetSlashCDByRewardVideo = config.GetIntValue(GlobalRow::RESET_SLASH_CD_BY_REWARD_VIDEO) == 1;
    ResetGachaCD();
    _isInFlashMode = false;
    _unlockedNewActivitySkin = false;
    _unlockedNewActivityWeapon = false;
}

void GameDataManager::SyncGameData() {
    if (_dataInfo) _dataInfo->SyncGameData();
}

std::string GameDataManager::UserId() const {
    return _dataInfo ? _dataInfo->userId : "";
}

std::string GameDataManager::UserCreateTime() const {
    return _dataInfo ? _dataInfo->userCreateTime : "";
}

std::string GameDataManager::UserName() const {
    return _dataInfo ? _dataInfo->name : "";
}

void GameDataManager::ModifyUserName(std::string_view userName) {
    // An unchanged name also returns here, which spares a write.
    if (!_dataInfo || userName.empty() || userName == _dataInfo->name || !_dataInfo->HasRoomForName(userName)) return;
    _dataInfo->name = userName;
    _dataInfo->SaveData();
}

int GameDataManager::LoginTimes() const {
    return _dataInfo ? _dataInfo->loginTimes : 0;
}

void GameDataManager::FinishLogin() {
    if (_dataInfo) CountUp(_dataInfo->loginTimes);
}

// Before Load this is full volume, not 0.
float GameDataManager::MusicVolume() const {
    return _dataInfo ? _dataInfo->musicVolume : 1;
}

float GameDataManager::AudioVolume() const {
    return _dataInfo ? _dataInfo->audioVolume : 1;
}

float GameDataManager::PlayerVolume() const {
    return _dataInfo ? _dataInfo->playerVolume : 1;
}

void GameDataManager::SetMusicVolume(float volume) {
    if (_dataInfo) SetVolume(_dataInfo->musicVolume, _dataInfo->lastMusicVolume, volume);
}

void GameDataManager::SetAudioVolume(float volume) {
    if (_dataInfo) SetVolume(_dataInfo->audioVolume, _dataInfo->lastAudioVolume, volume);
}

void GameDataManager::SetPlayerVolume(float volume) {
    if (_dataInfo) SetVolume(_dataInfo->playerVolume, _dataInfo->lastPlayerVolume, volume);
}

bool GameDataManager::OpenAudio() const {
    return !_dataInfo || _dataInfo->openAudio;
}

// Before Load nothing is flipped, and the answer matches the default of OpenAudio.
bool GameDataManager::ModifyOpenAudio() {
    if (!_dataInfo) return true;
    _dataInfo->openAudio = !_dataInfo->openAudio;
    _dataInfo->SaveDataV3();
    return _dataInfo->openAudio;
}

bool GameDataManager::OpenVibrate() const {
    return !_dataInfo || _dataInfo->vibrate;
}

bool GameDataManager::ModifyOpenVibrate() {
    if (!_dataInfo) return true;
    _dataInfo->vibrate = !_dataInfo->vibrate;
    _dataInfo->SaveDataV3();
    return _dataInfo->vibrate;
}

// Does nothing before Load, although OpenVibrate then answers true.
void GameDataManager::Vibrate() const {
    const auto device = Global::DeviceManager();
    if (device && _dataInfo && _dataInfo->vibrate) device->Vibrate(VIBRATE_SECONDS);
}

bool GameDataManager::EnableFollowJoystick() const {
    return _dataInfo && _dataInfo->v6_enableFollowJoystick;
}

void GameDataManager::SetEnableFollowJoystick(bool enable) {
    if (_dataInfo) _dataInfo->v6_enableFollowJoystick = enable;
}

EABTest GameDataManager::BattleBuffABTest() const {
    return _dataInfo ? _dataInfo->v8_battleBuffABTest : EABTest::None;
}

EABTest GameDataManager::BattleTimeABTest() const {
    return _dataInfo ? _dataInfo->v8_batteTimeABTest : EABTest::None;
}

EABTest GameDataManager::SlashAdsABTest() const {
    return _dataInfo ? _dataInfo->v11_slashAdsABTest : EABTest::None;
}

// Both battle tests are saved with the V8 record, the ad test with V11.
void GameDataManager::SetBattleBuffABTest(EABTest val) {
    if (!_dataInfo) return;
    _dataInfo->v8_battleBuffABTest = val;
    _dataInfo->SaveDataV8();
}

void GameDataManager::SetBattleTimeABTest(EABTest val) {
    if (!_dataInfo) return;
    _dataInfo->v8_batteTimeABTest = val;
    _dataInfo->SaveDataV8();
}

void GameDataManager::SetSlashAdsABTest(EABTest val) {
    if (!_dataInfo) return;
    _dataInfo->v11_slashAdsABTest = val;
    _dataInfo->SaveDataV11();
}

// Compares the saved match time, not _totalMatchTime. With a limit of 300, a total of 299 is
// protected and 300 is not.
bool GameDataManager::FullScreenAdProtect() const {
    const int row = GlobalRow::FULL_SCREEN_AD_PROTECT;
    return _dataInfo && _dataInfo->totalMatchTime < Tables().GlobalConfig().GetFloatValue(row);
}

bool GameDataManager::CanShowSlashAds() const {
    return _dataInfo && _dataInfo->v11_newerSlashCD <= 0 && _v11_slashCD <= 0 && SlashAdsABTest() == EABTest::TestD;
}

// A rewarded video restarts the wait only if the table allows it; other calls always do.
// v11_newerSlashCD is left as it is.
void GameDataManager::ResetSlashCD(bool isRewardVidoe) {
    if (!isRewardVidoe || _resetSlashCDByRewardVideo) _v11_slashCD = _slashCD;
}

void GameDataManager::DecreaseSlashCD(float dt) {
    if (!_dataInfo) return;
    // This may run below 0, because CanShowSlashAds tests for 0 or less and ResetSlashCD assigns
    // instead of adding. The two waits run side by side: with 60 and 100 left, the timers allow an
    // ad after 100 s, not 160.
    _v11_slashCD -= dt;
    if (_dataInfo->v11_newerSlashCD > 0) _dataInfo->v11_newerSlashCD -= dt;
}

}  // namespace game
