/*
 * Checks the sign-in rewards, the gacha's prizes and the achievements. The sign-in and the gacha
 * are tied together by one Prizes object, which CheckFeatures passes first through the seven days
 * and then through the gacha, so that it sees a prize given twice within either or across both.
 * Achievements are checked apart from them, row by row.
 */
#include <set>

#include "pack/tables/checks/checks.h"

using namespace game;

namespace pack {

namespace {

constexpr int SIGN_IN_DAYS = 7;
// With fewer unowned characters or blades than this the gacha does not open.
constexpr int SMALLEST_GACHA_POOL = 3;

// The characters and blades that are given away. One from the merge chain or the forge would be owned while it is
// still listed as locked, and one that is given twice would be no prize the second time.
class Prizes {
public:
    // Keeps a reference, so the tables must outlive this object.
    explicit Prizes(const TableSet& tables) : _tables(tables) {}

    void Add(bool isSkin, int id, const Place& row) {
        // Characters and blades have tables of their own, so isSkin decides where the id is looked
        // up.
        const GetSource source =
            isSkin ? _tables.players.Require(id, row).GetSource() : _tables.weapons.Require(id, row).GetSource();
        row.Expect(source == GetSource::Activity, "only a character or blade with onSell 2 can be a prize");
        row.Expect(_given.emplace(isSkin, id).second, "the sign-in or the gacha gives this prize already");
    }

private:
    const TableSet& _tables;
    // The flag is part of the key because the ids overlap: character 5 and blade 5 are two prizes,
    // not one given twice.
    std::set<std::pair<bool, int>> _given;
};

void CheckSignInDay(const Line<SevendayConfigItem>& row, Prizes& prizes) {
    using enum ESevenDayRewardType;
    row.Expect(!row.reward.empty(), "a day needs a reward");
    for (const std::vector<int>& reward : row.reward) {
        row.Expect(reward.size() == 2 && IsOneOf(reward[0], Gold, Weapon), "a reward is kind|value, the kind 1 to 4");
        const auto kind = static_cast<ESevenDayRewardType>(reward[0]);
        // Other rewards may come again on later days, so only these two kinds are recorded as
        // prizes.
        if (kind == Skin || kind == Weapon) {
            prizes.Add(kind == Skin, reward[1], row);
        } else {
            // Compares addresses to find out whether this is the first reward of the day.
            // Comparing contents would also refuse a later reward that equals the first.
            row.Expect(&reward != &row.reward.front(), "the window shows only characters and blades, so put one first");
        }
    }
    for (const auto& position : row.positions) row.Expect(position.size() == 3, "a position needs three numbers");
}

void CheckGacha(const Sheet<GachaConfigItem>& pool, Prizes& prizes) {
    for (const auto& row : pool) {
        row.Expect(InRange(row.itemType, row.SKIN, row.WEAPON), "itemType is 1 or 2");
        prizes.Add(row.itemType == row.SKIN, row.itemID, row);
    }
    for (const int type : {GachaConfigItem::SKIN, GachaConfigItem::WEAPON}) {
        // Counting rows is enough, as Prizes has refused any prize listed twice. Three rows of a
        // type are then three different prizes.
        pool.Expect(std::ranges::count(pool, type, &GachaConfigItem::itemType) >= SMALLEST_GACHA_POOL,
                    "the gacha never opens with fewer than three characters and three blades");
    }
}

void CheckAchievement(const TableSet& tables, const Line<AchievementConfigItem>& row) {
    row.Expect(IsOneOf(row.group, AchievementType::UnlockScene, AchievementType::KillEnemy), "group is 1 to 14");
    row.Expect(
        row.reward.size() == 2 && IsOneOf(row.reward[0], AchievementRewardType::Gold, AchievementRewardType::Star),
        "reward is kind|amount, the kind 1 or 2");
    RequireText(tables, row.descid, 1, row);
    // A nextid of 0 or less ends the chain, so there is no row to look up.
    if (row.nextid <= 0) return;
    row.Expect(tables.achievements.Require(row.nextid, row).group == row.group, "nextid is in another group");
}

}  // namespace

void CheckFeatures(const TableSet& tables) {
    // One object for both, and the sign-in goes first: a prize found in both is laid to its row in
    // the gacha.
    Prizes prizes(tables);
    tables.signInDays.Expect(tables.signInDays.Count() == SIGN_IN_DAYS, "the sign-in has seven days");
    for (const auto& row : tables.signInDays) CheckSignInDay(row, prizes);
    CheckGacha(tables.gachaPrizes, prizes);
    for (const auto& row : tables.achievements) CheckAchievement(tables, row);
}

}  // namespace pack
