/*
 * Records finished matches and adapts the opponents, the closing comments and the stat upgrades to
 * the player. AddMatchTime updates the counts and the streaks of wins and losses, and
 * ModifyRobotId then uses those streaks as the distance by which robots move on a ladder of ids.
 * GetRobotLst turns the ladder into the line-up for a match. LevelUpProperty raises speed, attack
 * and offline income in turn. Progress lives in `_dataInfo`, while the streaks and the pools of
 * unused comments belong to the manager.
 */
#include <algorithm>
#include <numeric>
#include <ranges>

#include "config/arena/robot_config.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/economy/level_expand_config.h"
#include "config/general/global_config.h"
#include "config/general/language_config.h"
#include "config/global_row.h"
#include "config/results/comment_config.h"
#include "data/id_lists.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"
#include "engine/scene/random.h"

namespace game {

using namespace data;
using Event = DefineAnalysisEventId;

namespace {

// An early match that lasts longer than this counts twice, which opens the home screen's features sooner.
struct LongMatch {
    int matchCount;
    float seconds;
};

constexpr LongMatch LONG_MATCHES[] = {{1, 30}, {3, 50}, {5, 60}, {7, 60}};
constexpr int MOST_STARS_COMMENTED = 5;

// The order matters: `curLevelUpIndex` stores these values, and GetCurrentLevel lists the levels
// in the same order.
enum StatIndex { MOVE_SPEED, ATTACK, OFFLINE_INCOME, STAT_COUNT };

// Takes up to `wanted` robots from the entries, in their order, and returns where they go: `rungs` further up the
// ladder, but not beyond `end`. Those already at that end stay. `wanted` is left at the number that was not found.
std::vector<RobotInfo> TakeRobots(auto&& entries, int& wanted, int rungs, int end, bool up) {
    std::vector<RobotInfo> moves;
    for (RobotInfo& entry : entries) {
        if (wanted < 1) break;
        // A damaged save may hold a count below zero, which has no robots to give.
        if (entry.count < 1 || (up ? entry.id >= end : entry.id <= end)) continue;
        const int count = std::min(entry.count, wanted);
        entry.count -= count;
        wanted -= count;
        moves.push_back({up ? std::min(entry.id + rungs, end) : std::max(entry.id - rungs, end), count});
    }
    return moves;
}

}  // namespace

void GameDataManager::AddMatchTime(float time, bool win) {
    if (_dataInfo) {
        // Reports the time played before this match, as the match is added further down.
        Report(Event::PLAYER_GAME_TIME, WholePart(_dataInfo->totalMatchTime));
        IncreaseGachaMatchCount(time);
        // The count is remembered once, so the extra one added below cannot trigger another rule.
        // A first match of 31 seconds takes the count from 1 to 2.
        const int counted = CountUp(_dataInfo->matchCount);
        _dataInfo->totalMatchTime += time;
        for (const LongMatch& rule : LONG_MATCHES) {
            if (counted == rule.matchCount && time > rule.seconds) CountUp(_dataInfo->matchCount);
        }
        _dataInfo->SaveData();
    }
    // The streaks are kept without data too. One of them is zero after each match, and the other
    // is at least 1.
    _keepWin = win ? _keepWin + 1 : 0;
    _keepLose = win ? 0 : _keepLose + 1;
}

int GameDataManager::MatchCount() const {
    return _dataInfo ? _dataInfo->matchCount : 0;
}

bool GameDataManager::NewerProtect() const {
    return _dataInfo && _dataInfo->totalMatchTime < Tables().GlobalConfig().GetFloatValue(GlobalRow::NEWER_PROTECT);
}

// A lower number is a better rank; true means a new best was stored.
bool GameDataManager::ModifyHighRank(int rank) {
    if (!_dataInfo || rank >= _dataInfo->highRank) return false;
    _dataInfo->highRank = rank;
    _dataInfo->SaveDataV3();
    return true;
}

float GameDataManager::MaxWeaponLength() const {
    return _dataInfo ? _dataInfo->maxWeaponLength : 0;
}

void GameDataManager::ModifyMaxLength(float maxLength) {
    if (_dataInfo && maxLength > _dataInfo->maxWeaponLength) {
        _dataInfo->maxWeaponLength = maxLength;
        _dataInfo->SaveData();
    }
}

int GameDataManager::Exp() const {
    return _dataInfo ? _dataInfo->exp : 0;
}

int GameDataManager::AddExp(int exp) {
    // Without data there is no total, so the amount passed in is returned unchanged.
    if (!_dataInfo) return exp;
    _dataInfo->exp += exp;
    _dataInfo->SaveData();
    return _dataInfo->exp;
}

void GameDataManager::LoadCommentsData() {
    _comments.clear();
    for (const CommentConfigItem* row : Tables().CommentConfig().DataLst()) {
        InitCommentItem(_comments.emplace_back(CommentInfo{row, {}}));
    }
}

// Fills the pool with 0, 1, 2 and so on, one index for each comment of the row.
void GameDataManager::InitCommentItem(CommentInfo& item) {
    item.indexs.resize(item.comment->comments.size());
    std::iota(item.indexs.begin(), item.indexs.end(), 0);
}

// Draws without repeats: a used index leaves the pool, and the pool is refilled once it is empty.
// A band with three comments shows each of them once before one comes back, though the last of a
// round may open the next. More than 5 stars are treated as 5, and a star count outside all bands
// gives an empty text.
std::string GameDataManager::GetCommentByStar(int star) {
    star = std::min(star, MOST_STARS_COMMENTED);
    const auto band = std::ranges::find_if(_comments, [&](const CommentInfo& info) {
        return info.comment->scoreMin <= star && star <= info.comment->scoreMax;
    });
    if (band == _comments.end() || band->indexs.empty()) return {};
    const int index = engine::Random::Pick(band->indexs);
    RemoveFirst(band->indexs, index);
    if (band->indexs.empty()) InitCommentItem(*band);
    return Tables().LanguageConfig().GetValue(band->comment->comments[index], "");
}

int GameDataManager::CurRobotId() const {
    return _dataInfo ? _dataInfo->curRobotId : 1;
}

// The pointer leads into the vector itself, so it must not be kept across ModifyRobotId, which may
// add entries and move the storage.
const RobotInfo* GameDataManager::GetRobotInfo(int robotId) const {
    if (!_dataInfo) return nullptr;
    const auto found = std::ranges::find(_dataInfo->robotInfos, robotId, &RobotInfo::id);
    return found == _dataInfo->robotInfos.end() ? nullptr : &*found;
}

// Moves robots up after a win and down after a loss, by as many rungs as the current streak is
// long. AddMatchTime has to run first, or the distance is that of the match before.
void GameDataManager::ModifyRobotId(bool win, int modifyCount) {
    if (!_dataInfo) return;
    std::vector<RobotInfo>& robots = _dataInfo->robotInfos;
    const int easiest = Tables().RobotConfig().DEFAULT_MIN_AI_ID();
    const int hardest = Tables().RobotConfig().DEFAULT_MAX_AI_ID();
    // The moves are collected first and applied later. Adding entries during the walk could
    // invalidate its iterators, and robots already moved could be taken again. TakeRobots lowers
    // modifyCount to the number it did not find.
    std::vector<RobotInfo> moves = win ? TakeRobots(std::views::reverse(robots), modifyCount, _keepWin, hardest, true)
                                       : TakeRobots(robots, modifyCount, _keepLose, easiest, false);
    // A win promotes newcomers from the foot of the ladder when it runs out of others.
    if (win && modifyCount > 0) moves.push_back({std::min(easiest + _keepWin, hardest), modifyCount});

    for (const RobotInfo& move : moves) {
        const auto entry = std::ranges::find(robots, move.id, &RobotInfo::id);
        if (entry == robots.end()) {
            robots.push_back(move);
        } else {
            CountUp(entry->count, move.count);
        }
    }
}

// Works on copies, so filling in the easiest entry leaves the stored ladder alone. Entries emptied
// by ModifyRobotId stay in the data and are left out here. The result is never empty and starts
// with the highest id.
std::vector<RobotInfo> GameDataManager::GetRobotLst(int defaultCount) const {
    const int easiest = Tables().RobotConfig().DEFAULT_MIN_AI_ID();
    std::vector<RobotInfo> robots;
    for (RobotInfo entry : _dataInfo ? _dataInfo->robotInfos : EMPTY<std::vector<RobotInfo>>) {
        if (entry.id == easiest) entry.count = defaultCount;
        if (entry.count > 0) robots.push_back(entry);
    }
    if (robots.empty()) robots.push_back({easiest, defaultCount});
    std::ranges::stable_sort(robots, std::greater(), &RobotInfo::id);
    return robots;
}

int GameDataManager::MoveSpeedLevel() const {
    return _dataInfo ? _dataInfo->moveSpeedLevel : 0;
}

int GameDataManager::AttackLevel() const {
    return _dataInfo ? _dataInfo->attackLevel : 0;
}

int GameDataManager::OfflineIncomeLevel() const {
    return _dataInfo ? _dataInfo->offlineIncomeLevel : 0;
}

int GameDataManager::CurLevelUpIndex() const {
    return _dataInfo ? _dataInfo->curLevelUpIndex : 0;
}

// Gives the level of the stat that is next in turn, with 0 as the fallback.
int GameDataManager::GetCurrentLevel() const {
    return EntryOr<int>({MoveSpeedLevel(), AttackLevel(), OfflineIncomeLevel()}, CurLevelUpIndex(), 0);
}

LevelUpInfo GameDataManager::GetLevelUpInfo() const {
    const LevelExpendConfigItem* row = Tables().LevelExpandConfig().GetItem(TotalLevel());
    // With no row for the total level, an empty LevelUpInfo is returned.
    return row ? LevelUpInfo{row->gold, Tables().LanguageConfig().GetValue(row->danId, "")} : LevelUpInfo{};
}

int GameDataManager::LevelUpProperty(int gold) {
    if (!_dataInfo) return 0;
    const int stat = _dataInfo->curLevelUpIndex;
    // Moves on before the level is raised, so that the save made by RaiseLevel already holds the
    // new index. The turn goes 0, 1, 2 and back to 0, and the old value in `stat` picks what is
    // raised now.
    _dataInfo->curLevelUpIndex = (stat + 1) % STAT_COUNT;
    if (stat == MOVE_SPEED) MoveSpeedLevelUp();
    if (stat == ATTACK) AttackLevelUp();
    if (stat == OFFLINE_INCOME) OfflineLevelUp();
    ModifyGold(-gold, true);
    return _dataInfo->curLevelUpIndex;
}

void GameDataManager::MoveSpeedLevelUp() {
    RaiseLevel(&GameDataInfo::moveSpeedLevel, Event::PLAYER_MOVESPEED_LEVEL);
}

void GameDataManager::AttackLevelUp() {
    RaiseLevel(&GameDataInfo::attackLevel, Event::PLAYER_ATTACK_LEVEL);
}

void GameDataManager::OfflineLevelUp() {
    RaiseLevel(&GameDataInfo::offlineIncomeLevel, Event::PLAYER_OFFLINE_LEVEL);
}

// Serves all three stats through a pointer to the level's field, saving the new level before it is
// reported.
void GameDataManager::RaiseLevel(int GameDataInfo::*level, const char* eventId) {
    if (!_dataInfo) return;
    const int reached = ++(*_dataInfo.*level);
    _dataInfo->SaveData();
    Report(eventId, reached);
}

}  // namespace game
