/*
 * Checks how players are put into the groups of three tests and what a group then changes in the
 * game. Redraw serves two of the fixture's tests: it stores three groups, swaps the rows of the
 * test table, runs the draw and reads the stored groups back. The stored groups are thus both
 * input and output, so a case has to set all three before it draws. The fixture's tests call Enter
 * first, since the player data and the managers are used right after it.
 */
#include "config/arena/scene_config.h"
#include "config/config_manager.h"
#include "config/general/ab_test_config.h"
#include "core/ab_tests/ab_test_manager.h"
#include "support/fakes/table_rows.h"
#include "support/fixtures/game_test.h"

using namespace game;
using enum EABTest;

namespace {

using Groups = std::array<EABTest, 3>;

class GroupsTest : public test::GameTest {
protected:
    // Runs the tests anew over these stored groups, and gives those that are stored afterwards.
    Groups Redraw(const Groups& stored, std::vector<AbtestConfigItem> rows, bool isOldUser) {
        Data().SetBattleBuffABTest(stored[0]);
        Data().SetBattleTimeABTest(stored[1]);
        Data().SetSlashAdsABTest(stored[2]);
        test::ReadRows(Global::ConfigManager()->AbTestConfig(), std::move(rows));
        // The callback has to come exactly once within the 0.2 seconds: a missing call leaves 0, a
        // repeated one gives 2 or more.
        int reports = 0;
        Global::ABTestManager()->InitABTest(isOldUser, [&reports] { ++reports; });
        driver.Wait(0.2f);
        EXPECT_EQ(reports, 1);
        return {Data().BattleBuffABTest(), Data().BattleTimeABTest(), Data().SlashAdsABTest()};
    }
};

TEST(GroupAt, TakesTheFirstRunningSumAboveTheRoll) {
    // The running sums are 1, 2, 2, 2. A roll of 0.99 lies below the first and gives A, a roll of
    // 1 is not below 1 and gives B, and 2 has no sum above it.
    const float weights[] = {1, 1, 0, 0};
    EXPECT_EQ(ABTest::GroupAt(weights, 0.99f), TestA);
    EXPECT_EQ(ABTest::GroupAt(weights, 1), TestB);
    EXPECT_EQ(ABTest::GroupAt(weights, 2), std::nullopt);
    EXPECT_EQ(ABTest::GroupAt({}, 0), std::nullopt);
}

TEST_F(GroupsTest, WhoIsDrawnAndWhoKeepsTheirGroup) {
    struct Case {
        const char* name;
        EABTest stored;
        bool isOldUser;
        int close;
        Groups expected;
    };
    // A draw gives C, and an old player's group is D.
    const Case cases[] = {
        {"a new player is drawn", None, false, 0, {TestC, TestC, TestC}},
        {"an old player without a group", None, true, 0, {TestD, TestD, TestD}},
        {"only the interstitial test leaves A", TestA, true, 0, {TestA, TestA, TestD}},
        {"and B", TestB, true, 0, {TestB, TestB, TestD}},
        {"an open test keeps the group", TestC, true, 0, {TestC, TestC, TestC}},
        {"a closed test draws again", TestD, true, 1, {TestC, TestC, TestC}},
        {"2 forces no draw", TestD, true, 2, {TestD, TestD, TestD}},
        {"but a draw then goes by weight", None, true, 2, {TestC, TestC, TestC}},
    };
    Enter();
    for (const Case& test : cases) {
        std::vector<AbtestConfigItem> rows;
        // The running sums are 0, 0, 5, 5, so a roll from 0 up to 5 can land only on C.
        for (const int id : {1, 2, 3}) rows.push_back({id, {0, 0, 5, 0}, 3, test.close});
        EXPECT_EQ(Redraw({test.stored, test.stored, test.stored}, rows, test.isOldUser), test.expected) << test.name;
        EXPECT_EQ(Global::ABTestManager()->TestMark(), test.expected[2] == TestC ? "slashTestC" : "slashTestD");
    }
}

TEST_F(GroupsTest, ATestWithoutARowKeepsWhatIsStored) {
    Enter();
    EXPECT_EQ(Redraw({TestB, TestC, None}, {}, true), (Groups{TestB, TestC, None}));
    EXPECT_EQ(Global::ABTestManager()->BuffABTest()->testVal, TestB);
    EXPECT_EQ(Global::ABTestManager()->TestMark(), "slashTestA");
    EXPECT_TRUE(log.Contains("no row for test 3"));
}

TEST_F(GroupsTest, GroupBOfThePaceTestPlaysByAnotherSceneTableAtEveryStart) {
    // Looks the row up anew at each call, so the second reading comes from the table of the second
    // start.
    const auto shrinkSeconds = [] {
        return Global::ConfigManager()->SceneConfig().GetItem(Global::CurSelectedSceneId())->scaleTime;
    };
    Enter();
    const auto usual = shrinkSeconds();
    Data().SetBattleTimeABTest(TestB);
    driver.options.groups.clear();
    Enter();
    EXPECT_NE(shrinkSeconds(), usual);
}

}  // namespace
