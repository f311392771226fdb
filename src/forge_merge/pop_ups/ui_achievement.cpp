/*
 * Keeps a list with one achievement row per group, tests rows against the player's statistics and
 * pays their rewards. AwakeImpl builds the table of tests once, while OnShow rebuilds the list
 * from the claims held in the game data. A claim records the row, pays for it and puts the
 * successor in the same place, so the list stays current without a rebuild. The list holds
 * pointers to rows of the config table, not copies.
 */
#include "forge_merge/pop_ups/ui_achievement.h"

#include "config/config_manager.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/assets/fields.h"
#include "framework/widgets/ui_list.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

using Row = AchievementConfigItem;

// The test that a statistic has reached a row's condition.
template <class Statistic>
auto Reaches(Statistic statistic) {
    // The statistic is read at each call, not when the test is built, so tests made once in
    // AwakeImpl see current data. std::invoke takes member function pointers and lambdas alike.
    // The cast to double keeps the unsigned sizes from Owns out of a signed against unsigned
    // comparison.
    return [statistic](const Row& row) {
        return static_cast<double>(std::invoke(statistic, *Global::GameDataManager())) >= row.condition;
    };
}

auto MatchesWithStars(int stars) {
    return Reaches([stars](const GameDataManager& data) { return data.GetSpecialStarCount(stars); });
}

template <class List>
auto Owns(List list) {
    return Reaches([list](const GameDataManager& data) { return (data.*list)().size(); });
}

const AchievementConfig& Table() {
    return Global::ConfigManager()->AchievementConfig();
}

const Row* Successor(const Row& row) {
    // A nextid of zero or less ends the chain, and an id without a row gives null too.
    return row.nextid > 0 ? Table().GetItem(row.nextid) : nullptr;
}

}  // namespace

void UIAchievement::AwakeImpl() {
    using Type = AchievementType;
    // UnlockScene is the exception here: its condition is handed to IsSceneUnlock as the scene to
    // ask about, while the other tests treat it as a threshold.
    _conditionCheckFunc = {
        {Type::UnlockScene, [](const Row& row) { return Global::GameDataManager()->IsSceneUnlock(row.condition); }},
        {Type::WatchAd, Reaches(&GameDataManager::TotalWatchAdCount)},
        {Type::Get3StarCount, MatchesWithStars(3)},
        {Type::Get4StarCount, MatchesWithStars(4)},
        {Type::Get5StarCount, MatchesWithStars(5)},
        {Type::Get6StarCount, MatchesWithStars(6)},
        {Type::Get7StarCount, MatchesWithStars(7)},
        {Type::OwnNormalSkin, Owns(&GameDataManager::OwnedSkins)},
        {Type::OwnNormalWeapon, Owns(&GameDataManager::OwnedWeapons)},
        {Type::OwnActivitySkin, Owns(&GameDataManager::GetActivitySkins)},
        {Type::OwnActivityWeapon, Owns(&GameDataManager::GetActivityWeapons)},
        {Type::MaxKnifeLength, Reaches(&GameDataManager::MaxWeaponLength)},
        {Type::SingleKillEnemy, Reaches(&GameDataManager::SingleMatchKillEnemy)},
        {Type::KillEnemy, Reaches(&GameDataManager::TotalKillEnemy)},
    };
}

void UIAchievement::OnShow() {
    // The rows must be gathered first, because the scroll list is given their count.
    InitAchievementItems();
    const auto drawNothing = [](int, Node&) {};
    if (_loopLst) _loopLst->Init("", static_cast<int>(_achievements.size()), drawNothing, drawNothing, true);
}

void UIAchievement::InitAchievementItems() {
    _achievements.clear();
    for (const auto& [type, rows] : Table().AchievementGroups()) {
        const int claimedId = Global::GameDataManager()->GetCurTypeAchievementId(type);
        if (claimedId <= 0) continue;
        const Row* claimed = Table().GetItem(claimedId);
        // With row 3 claimed and its nextid 4, row 4 is listed; with nextid 0, row 3 itself stays
        // listed. A claimed id that is not in the table falls back to the first row of the group,
        // which therefore must not be empty.
        const Row* next = claimed ? Successor(*claimed) : rows.front();
        _achievements.push_back(next ? next : claimed);
    }
}

bool UIAchievement::CheckCondition(const Row* row) const {
    if (!row) return false;
    const auto test = _conditionCheckFunc.find(row->AchievementType());
    // A type without an entry in the table counts as not met.
    return test != _conditionCheckFunc.end() && test->second(*row);
}

void UIAchievement::OnGetRewardClicked(int index, Node*, const Row* row) {
    if (!row) return;
    GameDataManager& data = *Global::GameDataManager();
    data.AddAchievement(row->AchievementType(), row->id);
    if (row->RewardType() == AchievementRewardType::Star) {
        data.ModifyStar(row->RewardCount(), StarSource::Achievement);
    } else if (row->RewardType() == AchievementRewardType::Gold) {
        data.ModifyGold(super_calculator::BigNumber(row->RewardCount()), GoldSource::AchievementReward, true);
    }
    const Row* next = Successor(*row);
    // At the end of a chain the claimed row keeps its place. An index outside the list changes
    // nothing here, though the claim and the reward above have already gone through.
    if (next && index >= 0 && index < std::ssize(_achievements)) _achievements[index] = next;
}

void UIAchievement::Describe(Fields& fields) {
    UIBaseWindow::Describe(fields);
    fields("list", _loopLst);
}

}  // namespace game
