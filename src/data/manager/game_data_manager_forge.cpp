/*
 * Runs the weapon forge and the timed buffs that speed up forging and merging. Elapsed time enters
 * through CalculateForgeRemainTime, which turns seconds into work by way of the rate and the buffs
 * and hands the rest to SetForgingWeaponRemainTime; when that reaches zero, CompleteForge ends the
 * buffs and moves on to the next weapon. CalculateForgeBuffRemainTime does the same for a long
 * absence, cut up where the buffs run out. The remaining-time setters also end a buff, so a value
 * of zero or less resets its level and announces the end.
 */
#include <algorithm>

#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_ui_name.h"
#include "config/economy/weapon_forge_config.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"

namespace game {

using namespace data;

namespace {

constexpr int NONE = GameDataConst::NONE;
constexpr std::string_view SPEED_UP_ENDED = "speedUpBuffTimeOut";
constexpr std::string_view WORKERS_ENDED = "workerBuffTimeOut";

}  // namespace

int GameDataManager::ForgingWeaponId() const {
    return _dataInfo ? _dataInfo->v3_forgingWeaponId : NONE;
}

bool GameDataManager::HaveWeaponToForge() const {
    // ForgingWeaponId returns NONE without data, so the first test also guards the access to
    // `_dataInfo` in the second.
    return ForgingWeaponId() != NONE && !_dataInfo->v3_isForging;
}

bool GameDataManager::IsForgingWeapon() const {
    return ForgingWeaponId() != NONE && _dataInfo->v3_isForging && _dataInfo->v3_forgeRemainTime > 0;
}

bool GameDataManager::StartForgeWeaponTime(int time) {
    if (!_dataInfo || time <= 0) return false;
    _dataInfo->v3_isForging = true;
    // The time given becomes the amount of work to do, which passes in as many seconds only at a
    // total rate of 1.
    _dataInfo->v3_forgeRemainTime = static_cast<float>(time);
    _dataInfo->SaveDataV3();
    return true;
}

float GameDataManager::ForgingWeaponRemainTime() const {
    return _dataInfo ? _dataInfo->v3_forgeRemainTime : -1;
}

void GameDataManager::SetForgingWeaponRemainTime(float work) {
    if (!_dataInfo) return;
    _dataInfo->v3_forgeRemainTime = work;
    // The flag keeps a remaining time of zero from completing a forge that was never started.
    if (work <= 0 && _dataInfo->v3_isForging) CompleteForge();
}

// Expects data to be attached; its caller has checked that.
void GameDataManager::CompleteForge() {
    _dataInfo->v3_forgeRemainTime = 0;
    InitForgeBuffDatas();
    // The id is read before UnlockedNextLockWeapon, which may put the next weapon in its place.
    // The last line needs both, the finished weapon and the one that follows.
    const int finished = _dataInfo->v3_forgingWeaponId;
    _dataInfo->UnlockedNextLockWeapon();
    _dataInfo->SaveDataV3();
    _dataInfo->v3_unlockedNewWeapon = finished;
    // Looked up after the unlock, so the event carries the tier that now applies.
    if (const WeaponForgeConfigItem* reached = CurForgeConfigItem()) {
        ReportValue(DefineAnalysisEventId::PLAYER_WEAPON_FORGE_END, reached->id);
    }
    TellBladeForged(finished, _dataInfo->v3_forgingWeaponId);
}

int GameDataManager::UnlockedNewWeapon() const {
    return _dataInfo ? _dataInfo->v3_unlockedNewWeapon : NONE;
}

void GameDataManager::SetUnlockedNewWeapon(int weaponId) {
    if (_dataInfo) _dataInfo->v3_unlockedNewWeapon = weaponId;
}

const WeaponForgeConfigItem* GameDataManager::CurForgeConfigItem() const {
    return _dataInfo ? _dataInfo->ForgeTier() : nullptr;
}

const WeaponForgeConfigItem* GameDataManager::CurForgingConfigItem() const {
    return _dataInfo ? _dataInfo->ForgingTier() : nullptr;
}

// A buff that runs at the start of a step counts for all of it. The buffs' clocks stand while the forge does.
void GameDataManager::CalculateForgeRemainTime(float dt) {
    const WeaponForgeConfigItem* tier = CurForgeConfigItem();
    // Negative periods are dropped here, which CalculateForgeBuffRemainTime counts on.
    if (!tier || !IsForgingWeapon() || dt < 0) return;
    float rate = _dataInfo->BaseForgeRate();
    if (ForgeExtraWorkerBuffRemainTime() > 0) {
        // The level and, below, the speed-up value are read before the remaining time is lowered,
        // because a setter that reaches zero resets them and the last step would lose its buff.
        // With a base rate of 1, level 2 and a ratio of 0.5 the rate is 2; over 10 seconds with a
        // speed-up of 2 that makes 40 units of work.
        rate += static_cast<float>(ForgeExtraWorkerBuffLevel()) * tier->tempWorkerRatio;
        SetForgeExtraWorkerBuffRemainTime(ForgeExtraWorkerBuffRemainTime() - dt);
    }
    float work = rate * dt;
    if (ForgeSpeedUpBuffRemainTime() > 0) {
        work *= ForgeSpeedUpBuffValue();
        SetForgeSpeedUpBuffRemainTime(ForgeSpeedUpBuffRemainTime() - dt);
    }
    SetForgingWeaponRemainTime(ForgingWeaponRemainTime() - work);
}

void GameDataManager::CalculateForgeBuffRemainTime(float esplaseTime) {
    // The braces pick the overload that returns copies. The two bounds must stay as they were at
    // the start, since the calls below lower the buffs' clocks.
    const auto [bothEnd, lastEnds] = std::minmax({ForgeExtraWorkerBuffRemainTime(), ForgeSpeedUpBuffRemainTime()});
    // With both buffs, with the longer one, and with none. A period that is not reached comes out negative.
    CalculateForgeRemainTime(std::min(bothEnd, esplaseTime));
    // With buffs of 30 and 50 seconds, an absence of 100 splits into 30, 20 and 50. An absence of
    // 40 gives 30, 10 and -10, and the last is ignored.
    CalculateForgeRemainTime(std::min(lastEnds, esplaseTime) - bothEnd);
    CalculateForgeRemainTime(esplaseTime - lastEnds);
}

int GameDataManager::MergeSpeedUpBuffLevel() const {
    return _dataInfo ? _dataInfo->v4_mergeSpeedUpLevel : 0;
}

// The value is a multiplier, so 1 stands for no speed-up.
float GameDataManager::MergeSpeedUpBuffValue() const {
    return _dataInfo ? _dataInfo->v4_mergeSpeedUpValue : 1;
}

float GameDataManager::MergeSpeedUpBuffRemainTime() const {
    return _dataInfo ? _dataInfo->v4_mergeSpeedUpRemainTime : 0;
}

void GameDataManager::SetMergeSpeedUpBuffLevel(int level) {
    if (_dataInfo) _dataInfo->v4_mergeSpeedUpLevel = level;
}

void GameDataManager::SetMergeSpeedUpBuffValue(float value) {
    if (_dataInfo) _dataInfo->v4_mergeSpeedUpValue = value;
}

// Stores the new time and returns while the buff still runs; only the end of the buff is announced
// and saved. The stored time never falls below zero.
void GameDataManager::SetMergeSpeedUpBuffRemainTime(float time) {
    if (!_dataInfo) return;
    _dataInfo->v4_mergeSpeedUpRemainTime = std::max(time, 0.0f);
    if (time > 0) return;
    _dataInfo->v4_mergeSpeedUpLevel = 0;
    _dataInfo->v4_mergeSpeedUpValue = 1;
    TellBuffEnded(DefineUIName::UI_UNLOCK_SKIN, SPEED_UP_ENDED);
    _dataInfo->SaveDataV4();
}

void GameDataManager::CalculateMergeBuffRemainTime(float dt) {
    // The test for a running buff keeps its end from being announced again on later steps.
    if (dt >= 0 && MergeSpeedUpBuffRemainTime() > 0) SetMergeSpeedUpBuffRemainTime(MergeSpeedUpBuffRemainTime() - dt);
}

int GameDataManager::ForgeSpeedUpBuffLevel() const {
    return _dataInfo ? _dataInfo->v4_forgeSpeedUpLevel : 0;
}

float GameDataManager::ForgeSpeedUpBuffValue() const {
    return _dataInfo ? _dataInfo->v4_forgeSpeedUpValue : 1;
}

float GameDataManager::ForgeSpeedUpBuffRemainTime() const {
    return _dataInfo ? _dataInfo->v4_forgeSpeedUpRemainTime : 0;
}

void GameDataManager::SetForgeSpeedUpBuffLevel(int level) {
    if (_dataInfo) _dataInfo->v4_forgeSpeedUpLevel = level;
}

void GameDataManager::SetForgeSpeedUpBuffValue(float value) {
    if (_dataInfo) _dataInfo->v4_forgeSpeedUpValue = value;
}

// Works like the setter for merging, but resets the forge's own level and multiplier and tells the
// forge window.
void GameDataManager::SetForgeSpeedUpBuffRemainTime(float time) {
    if (!_dataInfo) return;
    _dataInfo->v4_forgeSpeedUpRemainTime = std::max(time, 0.0f);
    if (time > 0) return;
    _dataInfo->v4_forgeSpeedUpLevel = 0;
    _dataInfo->v4_forgeSpeedUpValue = 1;
    TellBuffEnded(DefineUIName::UI_FORG_WEAPON, SPEED_UP_ENDED);
    _dataInfo->SaveDataV4();
}

int GameDataManager::ForgeExtraWorkerBuffLevel() const {
    return _dataInfo ? _dataInfo->v4_forgeExtraWorkerLevel : 0;
}

float GameDataManager::ForgeExtraWorkerBuffRemainTime() const {
    return _dataInfo ? _dataInfo->v4_forgeExtraWorkerRemainTime : 0;
}

void GameDataManager::SetForgeExtraWorkerBuffLevel(int level) {
    if (_dataInfo) _dataInfo->v4_forgeExtraWorkerLevel = level;
}

void GameDataManager::SetForgeExtraWorkerBuffRemainTime(float time) {
    if (!_dataInfo) return;
    _dataInfo->v4_forgeExtraWorkerRemainTime = std::max(time, 0.0f);
    if (time > 0) return;
    // This buff has no multiplier to reset; its strength comes from the level and the tier's
    // ratio.
    _dataInfo->v4_forgeExtraWorkerLevel = 0;
    TellBuffEnded(DefineUIName::UI_FORG_WEAPON, WORKERS_ENDED);
    _dataInfo->SaveDataV4();
}

void GameDataManager::InitForgeBuffDatas() {
    // A negative time takes the path on which a buff ends, so level, multiplier, message and save
    // are all handled there.
    SetForgeSpeedUpBuffRemainTime(-1);
    SetForgeExtraWorkerBuffRemainTime(-1);
    _lazyCount = 0;
}

}  // namespace game
