/*
 * Plays through the rules of progress: characters, blades, matches, stars, gacha, sign-in, skills
 * and robots. The tests change state through Data(), look at the saved record through Info(), and
 * take expected values from the config tables where these decide the outcome. Many call Launch a
 * second time, which loads the player again, to show that a change was saved or that a list is put
 * in order at the start. Settings in globals are made before the Launch that is to use them.
 */
#include <set>

#include "config/constants/define_ui_name.h"
#include "data/data_fixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::Each;
using testing::Not;
using testing::UnorderedElementsAreArray;

class ProgressTest : public DataTest {
protected:
    // One-second matches are too short to count twice, so MatchCount() rises by exactly count.
    static void PlayMatches(int count, bool win = true) {
        for (int i = 0; i < count; ++i) Data().AddMatchTime(1, win);
    }

    // ModifyStar takes a difference, so this works out the step to the wanted total. Asking for
    // the present total is a change by 0, which still runs the unlock checks.
    static void SetStars(int stars) { Data().ModifyStar(stars - Data().Star(), StarSource::Game); }
};

TEST_F(ProgressTest, MergesFollowTheOwnedChainAndACharacterPassedOverComesLast) {
    Launch();
    // The second 5 is ignored: with the character owned from the start, the total is 3. Character
    // 4 has been passed over; it is offered next in this run, and after a restart it waits behind
    // 6 at the end of the locked list.
    for (const int id : {3, 5, 5}) Data().UnlockedRole(id);
    EXPECT_EQ(Data().TotalOwnedRoles(), 3);
    EXPECT_EQ(Data().GetNextMergeId(3), 5);
    EXPECT_EQ(Data().GetNextMergeId(5), 4);
    Launch();
    EXPECT_EQ(Data().GetNextMergeId(5), 6);
    EXPECT_EQ(Info().v3_lockedRolesArray.back(), 4);
}

TEST_F(ProgressTest, TheForgeHandsOutEveryBladeOnceAcrossRestarts) {
    Launch();
    std::vector<int> forgeable;
    for (const WeaponConfigItem* row : Tables().WeaponConfig().DataLst()) {
        if (row->GetSource() == GetSource::Game) forgeable.push_back(row->id);
    }
    while (Data().HaveWeaponToForge()) {
        // Owned, forging and waiting blades together must add up to the same total at each step. A
        // blade lost or doubled, also by the restart at every tenth, stops the test here.
        ASSERT_EQ(Data().TotalOpenedWeapon(), std::ssize(forgeable));
        Data().StartForgeWeaponTime(1);
        Data().CalculateForgeRemainTime(1);
        if (Data().OwnedWeapons().size() % 10 == 0) Launch();
    }
    EXPECT_THAT(Data().OwnedWeapons(), UnorderedElementsAreArray(forgeable));
    EXPECT_FALSE(Data().CanSwapWeapon());
}

TEST_F(ProgressTest, AnActivityItemCountsAsOwnedButStaysOutOfTheChains) {
    Launch();
    OwnCharacters(9);
    OwnBlades(4);
    // 3 is an ordinary character, so adding it as an activity item is not reported as something
    // new.
    Data().AddActivitySkin(3);
    EXPECT_FALSE(Data().UnlockedNewActivitySkin());
    EXPECT_FALSE(Data().EquipSkin(61) || Data().EquipWeapon(61));

    Data().AddActivitySkin(61);
    Data().AddActivityWeapon(61);
    EXPECT_TRUE(Data().UnlockedNewActivitySkin() && Data().UnlockedNewActivityWeapon());
    EXPECT_TRUE(Data().EquipSkin(61) && Data().EquipWeapon(61));
    // -1 means that no swap took place: activity items have no place in the chain from which a
    // replacement would come.
    EXPECT_EQ(Data().DoSwapSkinAction(61), -1);
    EXPECT_EQ(Data().DoSwapWeaponAction(61), -1);
    EXPECT_EQ(Data().TotalOwnedRoles(), 9);
}

TEST_F(ProgressTest, ASwappedCharacterIsReplacedWhereverItWas) {
    Launch();
    OwnCharacters(8);
    // Eight characters are too few to swap, nine are enough.
    EXPECT_EQ(Data().DoSwapSkinAction(9), -1);
    OwnCharacters(9);
    // Leaves a trace of character 10 in the purchase count, the free roles, the stored roles and
    // the equipped skin, so that the checks below can tell whether each was updated.
    Data().IncreaseRoleBuyTime(10);
    Data().UpdateFreeRoles({2, 10});
    Data().AddStoredRole(10);
    Data().EquipSkin(10);

    const int swapped = Data().DoSwapSkinAction(10);
    EXPECT_GT(swapped, 10);
    EXPECT_EQ(Info().v3_lockedRolesArray.back(), 10);
    EXPECT_THAT(Info().v3_lockedRolesArray, Not(Contains(swapped)));
    Launch();
    EXPECT_FALSE(Data().IsRoleUnlocked(10));
    // The replacement takes the last place with a count of 1, not the count that character 10 had
    // reached.
    EXPECT_EQ(Data().OwnedSkins().back(), (RoleInfo{swapped, 1}));
    EXPECT_EQ(Data().CurSkinId(), swapped);
    EXPECT_THAT(Data().FreeRoles(), ElementsAre(2, swapped));
    EXPECT_EQ(Data().GetStoredRole(), swapped);
}

TEST_F(ProgressTest, ASwappedBladeGoesToTheBackOfItsGroup) {
    Launch();
    OwnBlades(3);
    EXPECT_FALSE(Data().CanSwapWeapon());
    OwnBlades(4);
    const int old = Data().OwnedWeapons().back();
    const int total = Data().TotalOpenedWeapon();
    Data().EquipWeapon(old);

    const int swapped = Data().DoSwapWeaponAction(old);
    // Blades wait in one list per randomLevelGroup. The old blade goes to the end of its own
    // group's list, so the total stays the same.
    EXPECT_EQ(Data().LockedWeapons().at(Tables().WeaponConfig().GetItem(old)->randomLevelGroup).back(), old);
    EXPECT_EQ(Data().TotalOpenedWeapon(), total);
    Launch();
    EXPECT_FALSE(Data().IsWeaponUnlocked(old));
    EXPECT_EQ(Data().OwnedWeapons().back(), swapped);
    EXPECT_EQ(Data().CurWeaponId(), swapped);
}

TEST_F(ProgressTest, FeaturesOpenWithMatchesCharactersAndChapters) {
    globals[GlobalRow::RPG_BATTLE_UNLOCK_LEVEL] = "5";
    globals[GlobalRow::UPGRADE_SKILL_UNLOCK_LEVEL] = "1003";
    Launch();
    Data().SetSelectWeaponClicked(true);
    EXPECT_TRUE(Data().IsForgeWeaponUnlocked()) << "a button that has been used stays";
    // Matches, characters and chapters go up together, so one number gives the expected state of
    // all six features. Chapter 1003 is reached in the third pass, and the setting of 5 opens the
    // RPG battle in the fifth.
    for (int matches = 1; matches <= 8; ++matches) {
        PlayMatches(1);
        OwnCharacters(matches);
        Data().SaveCompleteChapter(1000 + matches, 1);
        EXPECT_THAT((std::array{Data().IsMergeSkinUnlocked(), Data().NeedGuideWeapon(), Data().NeedGuideScene(),
                                Data().NeedGuideSkin(), Data().IsRpgBattleOpened(), Data().IsUpgradeSkillOpend()}),
                    ElementsAre(matches >= 2, matches >= 4, matches >= 6, matches >= 8, matches >= 5, matches >= 3));
    }
}

TEST_F(ProgressTest, LongEarlyMatchesCountTwice) {
    Launch();
    // Pairs of a match's seconds and the count after it. 31 seconds count twice for the first
    // match, while 50 and 99 count once for the next two; what is long enough depends on how far
    // the player is. Six matches give 9, and v8_realMatchCount keeps the plain 6.
    for (const auto& [seconds, count] : {std::pair(31, 2), {50, 3}, {99, 4}, {61, 6}, {61, 8}, {99, 9}}) {
        Data().AddMatchTime(seconds, true);
        EXPECT_EQ(Data().MatchCount(), count);
    }
    EXPECT_EQ(Info().v8_realMatchCount, 6);
}

TEST_F(ProgressTest, StarsUnlockBoxesAndScenes) {
    Launch();
    const auto& boxes = Tables().BuffUnlockConfig().DataLst();
    PlayMatches(2);
    EXPECT_THAT(Data().GetUnlockBoxes(), IsEmpty());
    // A change by 0 is enough to unlock the first box, since the boxes are worked out when the
    // stars change and not when a match is added.
    SetStars(0);
    EXPECT_EQ(Data().UnlockedNewBuffId(), boxes[0]->itemId);
    SetStars(boxes[2]->unlockCount);
    EXPECT_THAT(Data().GetUnlockBoxes(), ElementsAre(boxes[0]->itemId, boxes[1]->itemId, boxes[2]->itemId));
    // Several boxes opened at once, and the last of them is the one announced. The change by 0
    // that follows opens none and clears the announcement.
    EXPECT_EQ(Data().UnlockedNewBuffId(), boxes[2]->itemId);
    SetStars(Data().Star());
    EXPECT_FALSE(Data().HaveNewBuffUnlocked());

    Data().CheckStartBuffCondition(2);
    EXPECT_TRUE(Data().IsBuffStartUnlocked());
    Data().CheckStartBuffCondition(3);
    EXPECT_FALSE(Data().IsBuffStartUnlocked());

    const SceneUnlockConfigItem& card = *Tables().SceneUnlockConfig().GetItem(2);
    // The score must be exceeded: a total equal to unlockScore keeps scene 2 closed, one star more
    // opens it.
    SetStars(card.unlockScore);
    EXPECT_EQ(Data().GetMaxUnlcokScene(), 1);
    SetStars(card.unlockScore + 1);
    EXPECT_EQ(Data().GetMaxUnlcokScene(), 2);
    Data().ModifySelectScene(2);
    // In this test group the boxes come from the selected scene's row instead of from the stars.
    Data().SetBattleBuffABTest(EABTest::TestB);
    EXPECT_EQ(Data().GetUnlockBoxes(), Tables().SceneConfig().GetItem(card.sceneId)->boxes);
}

TEST_F(ProgressTest, TheGachaIsOfferedAfterEnoughPlayAndLaterAfterARefusal) {
    globals[GlobalRow::GACHA_MATCH_COUNT_TOTAL] = "2";
    globals[GlobalRow::DAILY_GACHA_TOTAL] = "4";
    Launch();
    PlayMatches(5);
    EXPECT_FALSE(Data().CanShowGacha(DefineUIName::UI_FORG_WEAPON));
    PlayMatches(1);
    EXPECT_TRUE(Data().CanShowGacha(DefineUIName::UI_FORG_WEAPON));
    Data().SetShowFirstGacha(true);
    EXPECT_FALSE(Data().CanShowGacha(DefineUIName::UI_FORG_WEAPON));
    EXPECT_TRUE(Data().CanShowGacha(DefineUIName::UI_GAME_OVER));
    Data().SetDailyGachaTime(4);
    EXPECT_FALSE(Data().CanShowGacha(DefineUIName::UI_GAME_OVER));

    // After a refusal the next offer waits about an hour, and time away counts: 3590 + 2 = 3592
    // seconds are too few, another 10 make 3602 and are enough.
    Data().ResetGachaCdDelay();
    Data().IncreaseGachaCD();
    PlayMatches(2);
    Away(3590);
    RunFor(2);
    EXPECT_FALSE(Data().CanShowGachaInGameOver());
    RunFor(10);
    EXPECT_TRUE(Data().CanShowGachaInGameOver());
}

TEST_F(ProgressTest, TheFirstThreeRollsOfASeriesDifferAndTheLastTwoItemsAreNeverOffered) {
    Launch();
    // Shrinks the pool to three, so that three different rolls must give exactly the whole pool.
    // Independent rolls would manage that in 6 of 27 series, so ten series in a row are hardly
    // luck.
    while (Info().v8_lockedGachaSkins.size() > 3) {
        Data().AddActivitySkin(Info().v8_lockedGachaSkins.front());
        Launch();
    }
    const std::vector<int> pool = Info().v8_lockedGachaSkins;
    for (int series = 0; series < 10; ++series) {
        Data().CleanGachaSkins();
        // AddGachaSkin records the roll, which keeps it out of the next ones until CleanGachaSkins
        // starts a new series.
        for (int roll = 0; roll < 3; ++roll) Data().AddGachaSkin(Data().GetGachaResult(false).skinId);
        EXPECT_THAT(Data().GachaSkins(), UnorderedElementsAreArray(pool));
    }
    // With the whole pool recorded, a fourth roll may repeat an item but must still return one.
    EXPECT_THAT(pool, Contains(Data().GetGachaResult(false).skinId));
    EXPECT_EQ(Data().GetGachaResult(true).buffs, Tables().BuffGroupConfig().GetItem(8)->buffID);

    Data().CleanGachaCD();
    EXPECT_TRUE(Data().CanShowGacha(DefineUIName::UI_FORG_WEAPON));
    // Two items are left. No skin is offered then, and without one the gacha stays closed although
    // its cooldown is over.
    Data().RemoveLockedGachaSkin(pool[0]);
    EXPECT_EQ(Data().GetGachaResult(false).skinId, -1);
    EXPECT_FALSE(Data().CanShowGacha(DefineUIName::UI_FORG_WEAPON));
}

TEST_F(ProgressTest, ASignInDayNeedsAStartOnALaterDate) {
    Launch();
    for (int day = 0; day < 7; ++day) {
        EXPECT_TRUE(Data().CheckSevendayReward()) << day;
        Data().GetSevenDayReward();
        // A day that passes while the game stays open does not bring the next reward; the Launch
        // below does. After the seventh there is none, even after a restart.
        Away(86400);
        EXPECT_FALSE(Data().CheckSevendayReward());
        Launch();
    }
    EXPECT_FALSE(Data().CheckSevendayReward());
}

TEST_F(ProgressTest, AchievementCountersAddUp) {
    Launch();
    // The kills add up to 4 + 2 = 6, while the best single match stays at 4. Just the first call
    // is a win, so one chicken is counted.
    Data().ModifyAchievementData(3, true, 4);
    Data().ModifyAchievementData(3, false, 2);
    EXPECT_THAT((std::array{Data().GetSpecialStarCount(3), Data().GetSpecialStarCount(4), Data().TotalKillEnemy(),
                            Data().SingleMatchKillEnemy(), Data().TotalEatChickenCount()}),
                ElementsAre(2, 0, 6, 4, 1));
}

TEST_F(ProgressTest, ASkillClimbsOneLevelAtATimeAndAnUnknownOneIsLeftAlone) {
    Launch();
    const auto& groups = Tables().RpgSkillConfig().GroupDatas();
    const int group = groups.front()->GroupId();
    const auto levelId = [&](int level) { return groups.front()->GetSkillConfigByIndex(level)->id; };
    // Copied out, like group and last, because these values are used after the Launch below; the
    // reference to the groups is not.
    const int second = levelId(1);
    const RpgSkillConfigItem last = *groups.back()->GetSkillConfigByIndex(0);
    // An id that no table knows, put first to show that the upgrade and the restart neither remove
    // it nor trip over it.
    Info().v9_unlockedRpgSkills.insert(Info().v9_unlockedRpgSkills.begin(), 987654);

    EXPECT_FALSE(Data().UpgradeSkill(levelId(2)) || Data().UpgradeSkill(levelId(0)) || Data().UpgradeSkill(123456));
    EXPECT_TRUE(Data().UpgradeSkill(second));
    Launch();
    EXPECT_EQ(Data().UnlockedRpgSkills().front(), 987654);
    EXPECT_EQ(Data().UnlockedRpgSkills().back(), second);

    // Here reaching the number is enough, unlike the scenes, where it has to be exceeded.
    SetStars(last.unlockCondition - 1);
    EXPECT_FALSE(Data().IsSkillGroupUnlocked(last.SkillGroup()));
    SetStars(last.unlockCondition);
    EXPECT_TRUE(Data().IsSkillGroupUnlocked(last.SkillGroup()));
    EXPECT_EQ(Data().GetHighestLevelSkillInGroup(group), 1);
}

TEST_F(ProgressTest, TheCaptainHasTheNewestOfEverything) {
    Launch();
    OwnCharacters(3);
    Data().AddActivitySkin(61);
    const auto members = [](int BattlePlayerData::*field) {
        std::vector<int> values;
        for (const BattlePlayerData& member : Data().GetBattlePlayerDatas()) values.push_back(member.*field);
        return values;
    };
    // The captain comes first with the newest character of the chain, 4; the others follow in the
    // order owned, with the activity skin last.
    EXPECT_THAT(members(&BattlePlayerData::playerId), ElementsAre(4, 2, 3, 61));
    EXPECT_THAT(members(&BattlePlayerData::weaponId), Each(1));
    OwnBlades(2);
    EXPECT_THAT(members(&BattlePlayerData::weaponId), ElementsAre(Data().OwnedWeapons()[1], 1, 1, 1));
    const RoleAttributeConfig& attributes = Tables().RoleAttributeConfig();
    // Attributes go by how many are owned, counted from 0: three characters give row 2 and two
    // blades row 1. Skin 61 is not counted, or it would be row 3.
    EXPECT_THAT(members(&BattlePlayerData::playerAttributeId), Each(attributes.SkinAttributes()[2]->id));
    EXPECT_THAT(members(&BattlePlayerData::weaponAttributeId), Each(attributes.WeaponAttributes()[1]->id));
    EXPECT_TRUE(Data().GetBattlePlayerDatas()[0].isCaptain && !Data().GetBattlePlayerDatas()[1].isCaptain);
}

TEST_F(ProgressTest, RobotsMoveAlongTheLadderByTheStreak) {
    using Robots = std::vector<RobotInfo>;
    struct Case {
        Robots before;
        int streak;  // negative for losses
        int count;
        Robots after;
    };
    Launch();
    const int top = Tables().RobotConfig().DEFAULT_MAX_AI_ID();
    // A win lifts count robots by the streak, starting with the later entries, and no higher than
    // top. Any shortfall is made up by new ones climbing from 1: in the fourth row one robot
    // reaches top, and the missing one appears at 1 + 3 = 4. Losses start with the earlier entries
    // and stop at 1: in the last row one goes from 2 to 1 and one from 6 to 4.
    const Case cases[] = {
        {{{1, 5}}, 1, 2, {{1, 3}, {2, 2}}}, {{{1, 3}, {2, 2}}, 2, 2, {{1, 3}, {2, 0}, {4, 2}}},
        {{{1, 0}}, 1, 3, {{1, 0}, {2, 3}}}, {{{top - 1, 1}, {top, 4}}, 3, 2, {{top - 1, 0}, {top, 5}, {4, 1}}},
        {{{1, 5}}, -1, 2, {{1, 5}}},        {{{1, 0}, {2, 1}, {6, 3}}, -2, 2, {{1, 1}, {2, 0}, {6, 2}, {4, 1}}},
    };
    for (const Case& c : cases) {
        const bool win = c.streak > 0;
        // A match with the opposite result breaks the streak of the row before, so the next line
        // builds one of exactly the wanted length.
        PlayMatches(1, !win);
        PlayMatches(std::abs(c.streak), win);
        Info().robotInfos = c.before;
        Data().ModifyRobotId(win, c.count);
        EXPECT_EQ(Info().robotInfos, c.after) << "row " << &c - cases;
    }
    Info().robotInfos = {{1, 0}, {3, 0}, {7, 2}};
    // Empty entries are left out, and id 1 is added at the end with the full number asked for.
    EXPECT_EQ(Data().GetRobotLst(4), (Robots{{7, 2}, {1, 4}}));
}

TEST_F(ProgressTest, StatLevelsRiseInTurn) {
    Launch();
    Data().ModifyGold(25, false);
    // Three stats take turns, and the result is the index of the next. Four steps at 10 cost more
    // than the 25 gold, which stops at 0 and does not go negative. The first stat was raised
    // twice; the one now due stands at 1.
    for (const int next : {1, 2, 0, 1}) EXPECT_EQ(Data().LevelUpProperty(10), next);
    EXPECT_THAT(
        (std::array{Data().MoveSpeedLevel(), Data().GetCurrentLevel(), Data().TotalLevel(), Data().LegacyGold()}),
        ElementsAre(2, 1, 4, 0));
}

TEST_F(ProgressTest, NoCommentRepeatsUntilAllHaveBeenShown) {
    Launch();
    const size_t count = Tables().CommentConfig().DataLst().back()->comments.size();
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> shown;
        // Ratings 5, 6 and 7 share the last row of the table, so the rounds draw from one list. As
        // many draws as it has comments must show each once, and the next round starts afresh.
        for (size_t i = 0; i < count; ++i) shown.insert(Data().GetCommentByStar(5 + round));
        EXPECT_EQ(shown.size(), count);
        EXPECT_FALSE(shown.contains(""));
    }
    EXPECT_EQ(Data().GetCommentByStar(-1), "");
}

}  // namespace
}  // namespace game
