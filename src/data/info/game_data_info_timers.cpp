/*
 * Applies a stretch of time to the player's gold, timed buffs, forge and stamina. Offline gold
 * takes the output of the board and the forge tier and pays it at rates that change with the
 * length of the absence. InitOfflineOutputDatas has to fill those rate bands first, or nothing is
 * paid. Buffs, forge and stamina each count a remaining amount down and act once it reaches zero.
 */
#include <algorithm>
#include <cmath>

#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "config/economy/weapon_forge_config.h"
#include "config/global_row.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/neighbours.h"
#include "data/output_steps.h"
#include "framework/logger.h"

namespace game {

using namespace data;
using framework::CLogger;
using framework::ELoggerLevel;
using super_calculator::BigNumber;

namespace {

constexpr std::array OFFLINE_TABLE_ROWS{GlobalRow::OFFLINE_OUTPUT_TIERS_1, GlobalRow::OFFLINE_OUTPUT_TIERS_2,
                                        GlobalRow::OFFLINE_OUTPUT_TIERS_3, GlobalRow::OFFLINE_OUTPUT_TIERS_4};
// The stage of the board from which each table after the first applies.
constexpr std::array OFFLINE_TABLE_STAGES{30, 40, 50};

float SecondsOrNone(int64_t seconds) {
    return static_cast<float>(std::max<int64_t>(seconds, 0));
}

// True when the buff has ended.
bool RunDown(int& level, float& remainTime, float seconds) {
    // Exactly 0 left counts as ended. A buff that ended earlier reports true again, so the
    // caller's reset must bear repeating.
    remainTime -= seconds;
    if (remainTime > 0) return false;
    level = 0;
    remainTime = 0;
    return true;
}

}  // namespace

// A role listed twice earns twice. An id without a row earns nothing.
BigNumber GameDataInfo::BoardOutput(std::string_view errorFormat) const {
    BigNumber sum;
    for (const int id : v3_freeRoles) {
        if (const MergeSystemConfigItem* row = MergeRowOf(id)) {
            sum += row->GoldOutput();
        } else if (!errorFormat.empty()) {
            CLogger::Log(ELoggerLevel::Error, errorFormat, id);
        }
    }
    return sum;
}

void GameDataInfo::InitOfflineOutputDatas() {
    v6_offlineOutputConfigs.clear();
    for (const int row : OFFLINE_TABLE_ROWS) {
        std::vector<OutputRangeData>& steps = v6_offlineOutputConfigs.emplace_back(ReadOutputSteps(row));
        // The table gives each band's end counted from the start, but the earnings loop needs
        // lengths: 60, 180 and 600 become 60, 120 and 420. Going backwards keeps each predecessor
        // an end until it has been subtracted.
        for (int i = Count(steps) - 1; i > 0; --i) steps[i].Time -= steps[i - 1].Time;
    }
}

// Counting the thresholds reached gives the index of a row in OFFLINE_TABLE_ROWS: stage 29 gives
// 0, 30 gives 1, 50 gives 3.
int GameDataInfo::GetOfflineConfigIndex() const {
    const RoleMergeConfigItem* tier = RoleTier();
    const int stage = tier ? tier->id : 0;
    return static_cast<int>(std::ranges::count_if(OFFLINE_TABLE_STAGES, [&](int from) { return stage >= from; }));
}

void GameDataInfo::CalculateOfflineGold(int64_t esplaseTime) {
    if (esplaseTime <= 0 || v3_freeRoles.empty()) return;
    // Trimming the old total first makes the sum stop at INT64_MAX instead of overflowing.
    v6_offLineTotalTime = std::min(v6_offLineTotalTime, INT64_MAX - esplaseTime) + esplaseTime;
    BigNumber base = BoardOutput("CalculateOfflineGold error id = {0}");
    if (const WeaponForgeConfigItem* forge = ForgeTier()) base += forge->OfflineOutput();

    BigNumber total;
    int64_t remaining = esplaseTime;
    // Time past the last band earns nothing. With base 10 and bands of 60 s at 1 and 120 s at 0.5,
    // 100 s away pay 600 + 200.
    for (const OutputRangeData& step : EntryOr(v6_offlineOutputConfigs, GetOfflineConfigIndex(), {})) {
        const int64_t seconds = std::min<int64_t>(step.Time, remaining);
        total += static_cast<float>(seconds) * base * step.Percent;
        remaining -= seconds;
    }
    if (total > 0) v6_offLineStoredGold += total;
}

void GameDataInfo::CaculateBuffRemainTime(int64_t esplaseTime) {
    const float away = SecondsOrNone(esplaseTime);
    // Forge buffs come through a restart only at their first level.
    v4_forgeSpeedUpLevel = std::min(v4_forgeSpeedUpLevel, 1);
    v4_forgeExtraWorkerLevel = std::min(v4_forgeExtraWorkerLevel, 1);
    if (RunDown(v4_mergeSpeedUpLevel, v4_mergeSpeedUpRemainTime, away)) v4_mergeSpeedUpValue = 1;
    if (RunDown(v4_forgeSpeedUpLevel, v4_forgeSpeedUpRemainTime, away)) v4_forgeSpeedUpValue = 1;
    RunDown(v4_forgeExtraWorkerLevel, v4_forgeExtraWorkerRemainTime, away);
}

float GameDataInfo::BaseForgeRate() const {
    const WeaponForgeConfigItem* tier = ForgeTier();
    return tier ? tier->workerRatio * static_cast<float>(v3_ownedWeaponsArray.size()) : 0;
}

void GameDataInfo::CalculateForgeRemainTime(int64_t esplaseTime) {
    v3_unlockedNewWeapon = GameDataConst::NONE;
    const WeaponForgeConfigItem* goal = ForgingTier();
    if (v3_forgingWeaponId == GameDataConst::NONE || !v3_isForging || !goal) return;
    // The table may have become kinder since this forge was started.
    const float work = std::min(v3_forgeRemainTime, static_cast<float>(goal->time));
    // Buffs do not count here. At a base rate of 2, 600 of work has 200 left after 200 s and is
    // done after 300 s.
    v3_forgeRemainTime = work - BaseForgeRate() * SecondsOrNone(esplaseTime);
    if (v3_forgeRemainTime > 0) return;
    v3_unlockedNewWeapon = v3_forgingWeaponId;
    UnlockedNextLockWeapon();
}

void GameDataInfo::CaculateStaminaRecoverTime(float dt) {
    if (v9_stamina >= v9_maxStamina || !RecoversStamina()) return;
    // v9_lastRecoverStaminaTime holds the seconds left to the next step, not a moment.
    const double overdue = static_cast<double>(dt) - v9_lastRecoverStaminaTime;
    if (overdue < 0) {
        v9_lastRecoverStaminaTime -= dt;
        return;
    }
    // The 1 is the step already under way. With a CD of 300, 100 left and a dt of 750, overdue is
    // 650: 3 steps, then 250 left. Reaching the maximum drops the surplus and leaves a full CD.
    const double steps = std::floor(overdue / v9_staminaRecoverCD) + 1;
    v9_stamina = WholePart(std::min<double>(v9_stamina + steps * v9_staminaRecoverCount, v9_maxStamina));
    const double intoNextStep = v9_stamina < v9_maxStamina ? std::fmod(overdue, v9_staminaRecoverCD) : 0;
    v9_lastRecoverStaminaTime = static_cast<float>(v9_staminaRecoverCD - intoNextStep);
}

}  // namespace game
