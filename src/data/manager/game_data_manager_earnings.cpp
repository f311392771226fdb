/*
 * Drives the economy clock and every change to gold and stars. Update runs the autosave and, once
 * for each second owed, StepEconomy, which moves the forge, buffs, stamina and board output
 * forward. Board output goes straight into the balance, or into the stored pot while online
 * earning is switched on. The stored and offline pots reach the balance through the collect
 * methods, which empty a pot and hand the amount to ModifyGold. ModifyStar also triggers the
 * unlocks that depend on stars.
 */
#include <algorithm>
#include <utility>

#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_ui_name.h"
#include "config/general/global_config.h"
#include "config/global_row.h"
#include "core/global.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"
#include "data/output_steps.h"
#include "engine/scene/time.h"

namespace game {

using namespace data;
using engine::Time;
using super_calculator::BigNumber;

namespace {

// Used both to advance the clock in Update and as the time handed to each step, so the two can't
// drift apart.
constexpr float STEP_SECONDS = 1;

// Time spent in these brings the next offer of the gacha closer.
constexpr std::array HOME_FEATURE_VIEWS{DefineUIName::UI_UNLOCK_SKIN, DefineUIName::UI_FORG_WEAPON,
                                        DefineUIName::UI_SELECT_BATTLE};
constexpr std::array CHAPTER_VIEWS{DefineUIName::UI_CHAPTER_OVER, DefineUIName::UI_RPG_PAUSE,
                                   DefineUIName::UI_RPG_GETSKILL, DefineUIName::UI_BATTLE_MAIN};

}  // namespace

// Both clocks advance by whole periods, so after a stall they catch up, one step in each tick.
void GameDataManager::Update() {
    // Nothing is saved or earned until data is loaded and the time check is over.
    if (!_dataInfo || !Global::IsCheckTimeFinished()) return;
    if (Time::PreciseNow() > _autoSaveCheckTime) {
        _autoSaveCheckTime += AUTO_SAVE_SECONDS;
        _dataInfo->SyncGameData();
    }
    // Steps that are still owed wait out a pause too.
    if (Time::PreciseNow() > _lastCheckOutputTime && Time::Scale() > 0) {
        // Adding the period, not copying the current time, keeps what is still owed. A clock at 10
        // that is read at 13.4 moves to 11, 12, 13 and 14 over four quick ticks, then waits.
        _lastCheckOutputTime += STEP_SECONDS;
        StepEconomy();
    }
}

void GameDataManager::StepEconomy() {
    CheckResetGacha();
    CalculateForgeRemainTime(STEP_SECONDS);
    CalculateMergeBuffRemainTime(STEP_SECONDS);
    // This call and the next test the same flag from opposite sides, so a step fills either the
    // balance or the stored pot, not both.
    CalculateRuntimeOutput(STEP_SECONDS);
    CaculateOnlineGoldOutput(STEP_SECONDS);
    CaculateStaminaRecoverTime(STEP_SECONDS);
    DecreaseSlashCD(STEP_SECONDS);
    CountViewTime();
}

void GameDataManager::CountViewTime() {
    // Several of these windows open at once still add just one step.
    if (std::ranges::any_of(HOME_FEATURE_VIEWS, IsViewShowing)) _gachaPlay.v8_gachaCdNormalDelay += STEP_SECONDS;
    if (std::ranges::any_of(CHAPTER_VIEWS, IsViewShowing)) _gachaPlay.v8_gachaCdRpgDelay += STEP_SECONDS;
}

BigNumber GameDataManager::Gold() const {
    return _dataInfo ? _dataInfo->v3_gold : BigNumber();
}

void GameDataManager::ModifyGold(const BigNumber& gold, std::string_view, bool) {
    if (!_dataInfo) return;
    _dataInfo->v3_gold += gold;
    // The balance stops at zero: spending 80 from 50 leaves 0, not -30. Callers must check
    // beforehand that the player can afford it.
    if (_dataInfo->v3_gold <= 0) _dataInfo->v3_gold = BigNumber();
    _dataInfo->SaveDataV3();
    TellGoldChanged(_dataInfo->gold);
}

int GameDataManager::Star() const {
    return _dataInfo ? _dataInfo->v3_star : 0;
}

void GameDataManager::ModifyStar(int star, std::string_view source) {
    if (!_dataInfo) return;
    // The stars must be added before the two checks, because CheckSkillUnlock compares the new
    // total with each unlock condition.
    _dataInfo->v3_star += star;
    CheckUnlockedBuffs();
    CheckSkillUnlock();
    _dataInfo->SaveDataV3();
    ReportStars(star, source);
}

int GameDataManager::LegacyGold() const {
    return _dataInfo ? _dataInfo->gold : 0;
}

int GameDataManager::LegacyOfflineGold() const {
    return _dataInfo ? _dataInfo->offlineGold : 0;
}

void GameDataManager::ModifyGold(int gold, bool record) {
    if (!_dataInfo) return;
    // The sum is made in double because two large ints could overflow, such as 2000000000 +
    // 500000000. A negative result becomes 0.
    _dataInfo->gold = std::max(0, WholePart(static_cast<double>(_dataInfo->gold) + gold));
    _dataInfo->SaveData();
    using Event = DefineAnalysisEventId;
    if (record) Report(gold > 0 ? Event::PLAYER_EARN_GOLD : Event::PLAYER_EXPEND_GOLD, gold);
    TellGoldChanged(_dataInfo->gold);
}

float GameDataManager::AdGoldRate() const {
    if (Time::Now() >= _adGoldEndTime) return 0;
    // The rate is read from the table on first use and kept, so later calls skip the lookup.
    if (!_adGoldRate) _adGoldRate = Tables().GlobalConfig().GetFloatValue(GlobalRow::AD_GOLD_RATE);
    return *_adGoldRate;
}

float GameDataManager::AddAdGoldTime(float time) {
    // Counts from now rather than from the old end: with 30 seconds left, a call with 60 leaves
    // 60, not 90.
    return _adGoldEndTime = Time::Now() + time;
}

void GameDataManager::InitOnlineOutputDatas() {
    _onlineOutputConfigs = ReadOutputSteps(GlobalRow::ONLINE_OUTPUT_TIERS);
}

void GameDataManager::BeginCalculateOnlineGold() {
    _onlineGoldOutput = true;
    // Only the timer restarts, so the rate begins again at the first step. Gold already in the pot
    // stays.
    _onlineGoldOutputTotalTime = 0;
}

void GameDataManager::StopCalculateOnlineGold() {
    _onlineGoldOutput = false;
    _onlineGoldOutputTotalTime = 0;
}

int GameDataManager::OnlineOutputMaxTime() const {
    // The last entry is taken as the end of earning, so the steps must be in rising order of Time.
    return _onlineOutputConfigs.empty() ? 0 : _onlineOutputConfigs.back().Time;
}

void GameDataManager::CalculateRuntimeOutput(float dt) {
    // While online earning is on, the output belongs to the stored pot, and paying it here too
    // would count it twice.
    if (_onlineGoldOutput || !_dataInfo) return;
    const BigNumber amount = _dataInfo->BoardOutput("CalculateRolesOnlineGoldOutput error id = {0}") * dt;
    if (amount > 0) _dataInfo->v3_gold += amount;
}

void GameDataManager::CaculateOnlineGoldOutput(float dt) {
    const auto fullAt = static_cast<float>(OnlineOutputMaxTime());
    if (!_onlineGoldOutput || _onlineGoldOutputTotalTime > fullAt) return;
    _onlineGoldOutputTotalTime += dt;
    if (!_dataInfo) return;

    // The step that takes the pot past its end is still paid, at the last rate.
    const float age = _onlineGoldOutputTotalTime > fullAt ? fullAt - 1 : _onlineGoldOutputTotalTime;
    const BigNumber output = _dataInfo->BoardOutput("CaculateOnlineGoldOutput error id = {0}");
    // Picks the first step whose end lies beyond the age. With a last end of 120 and one-second
    // steps, ages 1 to 119 find a step, 120 finds none, and 121 is looked up as 119, which makes
    // 120 paid steps in all.
    const auto step = std::ranges::find_if(
        _onlineOutputConfigs, [&](const OutputRangeData& range) { return static_cast<float>(range.Time) > age; });
    if (step == _onlineOutputConfigs.end()) return;
    const BigNumber amount = output * (step->Percent * dt);
    if (amount > 0) _dataInfo->v3_storedGold += amount;
}

void GameDataManager::CalculateOfflineGoldOutput(float dt) {
    if (_dataInfo) _dataInfo->CalculateOfflineGold(WholePart(dt));
}

BigNumber GameDataManager::StoredGold() const {
    return _dataInfo ? _dataInfo->v3_storedGold : BigNumber();
}

// A pot is emptied before it is paid: the payment saves and wakes windows, and neither may find it still full.
void GameDataManager::CollectStoredGold(int rate) {
    // With nothing loaded StoredGold is zero, so this test also guards the dereference below.
    if (StoredGold() <= 0) return;
    ModifyGold(std::exchange(_dataInfo->v3_storedGold, {}) * rate, GoldSource::OnlineEarn, true);
}

BigNumber GameDataManager::OfflineGold() const {
    return _dataInfo ? _dataInfo->v6_offLineStoredGold : BigNumber();
}

int64_t GameDataManager::OfflinelineGoldOutputTotalTime() const {
    return _dataInfo ? _dataInfo->v6_offLineTotalTime : 0;
}

void GameDataManager::CollectOfflineGold(int rate) {
    if (OfflineGold() <= 0) return;
    const BigNumber pot = std::exchange(_dataInfo->v6_offLineStoredGold, {});
    _dataInfo->v6_offLineTotalTime = 0;
    // ModifyGold saves only the V3 data, so the emptied V6 pot needs its own save. Without it a
    // restart could bring back gold that was already paid.
    _dataInfo->SaveDataV6();
    ModifyGold(pot * rate, GoldSource::OfflineEarn, true);
}

}  // namespace game
