/*
 * Decides when the gacha is offered, draws its result and keeps the lists of prizes. Counters of
 * matches and waiting time are held against limits: ResetGachaCD loads the limits from the
 * configuration, IncreaseGachaCD raises them after a refusal, and CheckResetGacha restores them
 * once enough server time has passed. CanShowGacha guards the offer on leaving a view,
 * CanShowGachaInGameOver the one after a match. The limits and the waiting counters belong to the
 * manager, while the match count, the daily rolls and the prize lists are in `_dataInfo`.
 */
#include "config/buffs/buff_group_config.h"
#include "config/constants/define_ui_name.h"
#include "config/general/global_config.h"
#include "config/global_row.h"
#include "config/known_row.h"
#include "core/global.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"

namespace game {

using namespace data;

namespace {

constexpr int MATCHES_FOR_GACHA = 6;
// A refusal puts the next offer off by a match and this many seconds, until the gates are next reset.
constexpr float REFUSAL_SECONDS = 20;
constexpr int V8_GACHA_RESET_TIME = 3600;

}  // namespace

bool GameDataManager::CanShowGacha(std::string_view endView) const {
    if (!_dataInfo || _dataInfo->v8_realMatchCount < MATCHES_FOR_GACHA) return false;
    // A result carries both a skin and a weapon, so the shorter of the two lists decides how much
    // is left.
    const size_t itemsLeft = std::min(_dataInfo->v8_lockedGachaSkins.size(), _dataInfo->v8_lockedGachaWeapons.size());
    if (DailyGachaTime() >= _dailyGachaTotal || itemsLeft < GameDataInfo::MIN_GACHA_POOL) return false;

    // The board and the forge are left often, so they offer it only after a while.
    const bool isFrequentExit = endView == DefineUIName::UI_UNLOCK_SKIN || endView == DefineUIName::UI_FORG_WEAPON;
    // Until the first-gacha flag is set, even the frequent exits offer it at once; other views
    // never wait for the delays.
    if (!ShowFirstGacha() || !isFrequentExit) return true;
    return _gachaPlay.v8_gachaCdNormalDelay > _gachaNormalCD || _gachaPlay.v8_gachaCdRpgDelay > _gachaRpgBattleCD;
}

// Any one of the three limits is enough. The match count may equal its limit, while the two times
// have to exceed theirs.
bool GameDataManager::CanShowGachaInGameOver() const {
    return _gachaPlay.v8_gachaMatchCount >= _gachaMatchCountTotal ||
           _gachaPlay.v8_gachaMatchTime > _gachaMatchTimeTotal || _gachaPlay.v8_gachaCdRpgDelay > _gachaRpgBattleCD;
}

bool GameDataManager::ShowFirstGacha() const {
    return !_dataInfo || _dataInfo->v8_showFirstGacha;
}

void GameDataManager::SetShowFirstGacha(bool value) {
    // The flag can only be switched on. ShowFirstGacha is true without data, so this line also
    // returns before `_dataInfo` would be used.
    if (ShowFirstGacha() || !value) return;
    _dataInfo->v8_showFirstGacha = true;
    _dataInfo->SaveDataV8();
}

// Sets the limits back to the configured values, which wipes out what refusals added. The counters
// measured against them keep their values.
void GameDataManager::ResetGachaCD() {
    if (!_dataInfo) return;
    const GlobalConfig& config = Tables().GlobalConfig();
    _gachaMatchCountTotal = config.GetIntValue(GlobalRow::GACHA_MATCH_COUNT_TOTAL);
    _gachaMatchTimeTotal = config.GetFloatValue(GlobalRow::GACHA_MATCH_TIME_TOTAL);
    _gachaNormalCD = config.GetFloatValue(GlobalRow::GACHA_NORMAL_CD);
    _gachaRpgBattleCD = config.GetFloatValue(GlobalRow::GACHA_RPG_BATTLE_CD);
    _v8_lastResetGachaTime = Global::ServerTime();
}

void GameDataManager::CheckResetGacha() {
    if (Global::ServerTime() - _v8_lastResetGachaTime > V8_GACHA_RESET_TIME) ResetGachaCD();
}

// Refusals add up: two in a row raise the match limit by 2 and each time limit by 40 seconds.
void GameDataManager::IncreaseGachaCD() {
    if (!_dataInfo) return;
    ++_gachaMatchCountTotal;
    _gachaMatchTimeTotal += REFUSAL_SECONDS;
    _gachaNormalCD += REFUSAL_SECONDS;
    _gachaRpgBattleCD += REFUSAL_SECONDS;
}

void GameDataManager::IncreaseGachaMatchCount(float time) {
    if (!_dataInfo) return;
    ++_gachaPlay.v8_gachaMatchCount;
    _gachaPlay.v8_gachaMatchTime += time;
    // Counts each match once, whereas AddMatchTime may add two to `matchCount` for a long one. The
    // gacha gate uses this plain count.
    CountUp(_dataInfo->v8_realMatchCount);
}

int GameDataManager::DailyGachaTime() const {
    return _dataInfo ? _dataInfo->v8_dailyGachaTime : 0;
}

void GameDataManager::SetDailyGachaTime(int rolls) {
    if (_dataInfo) _dataInfo->v8_dailyGachaTime = rolls;
}

GachaResult GameDataManager::GetGachaResult(bool isFirst) {
    if (!_dataInfo) return {};
    const BuffGroupConfig& groups = Tables().BuffGroupConfig();
    GachaResult result{_dataInfo->GetGachaSkinId(), _dataInfo->GetGachaWeaponId(), {}};
    if (!isFirst) {
        result.buffs = groups.GetBuffs();
    } else if (const BuffGroupConfigItem* showcase = groups.GetItem(KnownRow::FIRST_GACHA_BUFF_GROUP)) {
        result.buffs = showcase->buffID;
    }
    return result;
}

const std::vector<int>& GameDataManager::GachaSkins() const {
    return _dataInfo ? _dataInfo->v8_gachaSkins : EMPTY<std::vector<int>>;
}

const std::vector<int>& GameDataManager::GachaWeapons() const {
    return _dataInfo ? _dataInfo->v8_gachaWeapons : EMPTY<std::vector<int>>;
}

void GameDataManager::AddGachaSkin(int id) {
    if (!_dataInfo) return;
    _dataInfo->v8_gachaSkins.push_back(id);
    _dataInfo->SaveDataV8();
}

void GameDataManager::AddGachaWeapon(int id) {
    if (!_dataInfo) return;
    _dataInfo->v8_gachaWeapons.push_back(id);
    _dataInfo->SaveDataV8();
}

void GameDataManager::CleanGachaSkins() {
    if (!_dataInfo) return;
    _dataInfo->v8_gachaSkins.clear();
    _dataInfo->SaveDataV8();
}

void GameDataManager::CleanGachaWeapons() {
    if (!_dataInfo) return;
    _dataInfo->v8_gachaWeapons.clear();
    _dataInfo->SaveDataV8();
}

// Shrinks the pool that CanShowGacha measures. It makes no save of its own, unlike the functions
// that add to or clear the won prizes.
void GameDataManager::RemoveLockedGachaSkin(int id) {
    if (_dataInfo) RemoveFirst(_dataInfo->v8_lockedGachaSkins, id);
}

void GameDataManager::RemoveLockedGachaWeapon(int id) {
    if (_dataInfo) RemoveFirst(_dataInfo->v8_lockedGachaWeapons, id);
}

// Opens every gate, so that the next chance offers it.
void GameDataManager::CleanGachaCD() {
    if (!_dataInfo) return;
    // 100 matches are well above the 6 required, and a delay of 30 against a limit of 20 passes
    // the wait on the frequent exits.
    _dataInfo->v8_realMatchCount = 100;
    _dataInfo->v8_dailyGachaTime = 0;
    _gachaPlay.v8_gachaCdNormalDelay = 30;
    _gachaNormalCD = 20;
}

}  // namespace game
