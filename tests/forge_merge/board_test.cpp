/*
 * Checks how characters on the board are placed, merged, swapped, queued and paid for, and that
 * stage and player data follow. One test drives BoardSlots by itself; the others run the game
 * through BoardTest, wait with a time limit for a state of the slots and then compare. Falling and
 * walking pass by themselves, so a check that depends on them has to come right after the wait
 * that caught them.
 */
#include <gmock/gmock.h>

#include "arena/character/player_entity.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "drive/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text_3d.h"
#include "forge_merge/board_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using framework::UIParam;
using testing::Contains;
using testing::ElementsAre;

TEST(BoardSlotsTest, SortsOccupiedSlotsByLevelAndArrivalAndPairsTheHighestFirst) {
    MergeSystemConfigItem low;
    MergeSystemConfigItem high;
    low.id = 3;
    high.id = 5;
    BoardSlots board;
    board.Grow(8);
    // The one of kind 9 is still falling and has no level, which leaves it nothing but being there.
    for (const int id : {7, 30, 50, 7, 9, 30, 50}) board.Place(id, id == 9 ? nullptr : (id == 50 ? &high : &low));
    // StandBy gives an entity id to a falling character of that kind, so 1 and 3 are the two of
    // kind 30, and 2 and 4 the two of kind 50.
    board.StandBy(1, 30);
    board.StandBy(2, 50);
    board.StandBy(3, 30);
    board.StandBy(4, 50);
    EXPECT_EQ(board.RemoveKind(7), 2);
    board.SortById();

    std::vector<uint64_t> order;
    for (const RoleData& slot : board.All()) order.push_back(slot.EntityId);
    // Level 5 comes before level 3, and within a level the later arrival comes first: 4, 2, then
    // 3, 1. Kind 9 follows without an entity id, then the three empty slots.
    EXPECT_THAT(order, ElementsAre(4, 2, 3, 1, 0, 0, 0, 0));
    EXPECT_EQ(board.All()[4].Id, 9);
    EXPECT_EQ(board.FindPair([](int) { return true; }).second->EntityId, 2u);
    EXPECT_EQ(board.FindPair([](int id) { return id != 50; }).second->EntityId, 1u);
    EXPECT_EQ(board.FindPair([](int) { return false; }).first, nullptr);
}

TEST_F(BoardTest, AMergeIntoANewKindPaysUnlocksItAndGrowsBoardStageAndList) {
    Open(17, {17, 17, 16});
    ASSERT_TRUE(driver.WaitFor([] { return Data().TotalOwnedRoles() == 18; }, 4));
    const BigNumber& reward = Data().GetMergeSystemConfigItemByRoleId(Kind(17))->MergeGoldOutput();
    EXPECT_THAT(FloatingTexts(), Contains("+" + reward.ShowString(2)));
    EXPECT_GE(Data().Gold(), reward);
    EXPECT_THAT(Levels(), ElementsAre(18, 16));
    EXPECT_EQ(Board().Slots().All().size(), 21u);
    EXPECT_FLOAT_EQ(Stage().show.stageScale, 1.05f);
    EXPECT_TRUE(StageMatchesBoard());
    EXPECT_EQ(driver.Text("ui_unlock_skin/**/txt_level"), "Heroes Lv.18");
    // Sale lags three levels behind: with 18 kinds level 15 is on sale, while level 18, at
    // position 17, waits for 21.
    EXPECT_EQ(driver.Text(Cell(14, "txt_price")).find("On sale"), std::string::npos);
    EXPECT_EQ(driver.Text(Cell(17, "txt_price")), "On sale at Lv.21");

    // The news waits until the newcomer stands.
    EXPECT_THAT(drive::FindAll("ui_unlock_popup"), testing::IsEmpty());
    driver.Run("tap ui_unlock_popup/img_bg/btn_use\ngone ui_unlock_popup 1\nexpect ui_unlock_skin/**/txt_use In use");
    EXPECT_EQ(Data().CurSkinId(), Kind(18));
    driver.Until(Cell(17, "img_select"), 0);
}

TEST_F(BoardTest, TheEarlyKindsComeWithoutAPopUp) {
    Open(5, {5, 5});
    WaitUntilSettled();
    driver.Wait(1);
    EXPECT_EQ(Data().TotalOwnedRoles(), 6);
    EXPECT_THAT(drive::FindAll("ui_unlock_popup"), testing::IsEmpty());
}

TEST_F(BoardTest, AFreeCharacterWaitsForRoomOnAFullBoard) {
    Prepare(50, std::vector(53, 50));
    std::vector<int> kinds = Data().FreeRoles();
    // More than there are slots, and one that no table knows.
    kinds.insert(kinds.begin(), {Kind(50), 4711});
    Data().UpdateFreeRoles(kinds);
    OpenBoard();
    ASSERT_TRUE(driver.WaitFor([] { return Data().HaveStoredRole(); }, 20));
    // 55 were given: the unknown one is dropped, 53 fill the slots and the last waits in the queue
    // without a character on the stage.
    EXPECT_EQ(CountIn(RoleState::StandBy), 53);
    EXPECT_EQ(Stage().allPlayerEntities.size(), 53u);
    // They all show their earnings in one tick, which takes more texts than were made in advance.
    ASSERT_TRUE(driver.WaitFor([] { return FloatingTexts().size() == 53; }, 7));

    driver.Run("tap ui_unlock_skin/**/btn_back");
    Data().UpdateFreeRoles({Kind(50)});
    OpenBoard();
    driver.Wait(0.2f);
    // One character leaves room, so a second is there within 0.2 seconds, expected at the level
    // that autoDropLimit names in the current row.
    EXPECT_THAT(Levels(), ElementsAre(50, Data().CurRoleMergeConfigItem()->autoDropLimit));
}

TEST_F(BoardTest, ASwapExchangesEveryoneOfTheKindWhereverTheyAre) {
    Open(12, {11, 11, 11, 3});
    const int oldId = Kind(11);
    ASSERT_TRUE(driver.WaitFor([] { return CountIn(RoleState::Merging) == 2; }, 3));
    Data().AddStoredRole(oldId);
    // Now the kind is in three states at once: two walking to merge, one standing and one falling.
    ASSERT_TRUE(driver.WaitFor([] { return CountIn(RoleState::Fallen) == 1; }, 1));

    const int newId = Data().DoSwapSkinAction(oldId);
    Refresh(UIParam::Require("tag", "swap", "oldId", oldId, "newId", newId));
    EXPECT_THAT(Board().Slots().Ids(), ElementsAre(newId, newId, newId, newId, Kind(3)));
    EXPECT_TRUE(StageMatchesBoard());
    // Five standing means that the swap has called off the merge under way, which would have left
    // four. From there four of level 11 make two of 12 and then one of 13.
    ASSERT_TRUE(driver.WaitFor([] { return CountIn(RoleState::StandBy) == 5; }, 3));
    EXPECT_EQ(Stage().allPlayerEntities.size(), 5u);
    WaitUntilSettled();
    EXPECT_EQ(Levels().front(), 13);

    // A kind of which none is on the board still brings one.
    const int absentId = Kind(9);
    Refresh(UIParam::Require("tag", "swap", "oldId", absentId, "newId", Data().DoSwapSkinAction(absentId)));
    EXPECT_THAT(Levels(), Contains(9));
}

TEST_F(BoardTest, ReplaysTheQueueOnlyAfterAnEggASpeedUpAndALongAbsence) {
    struct Case {
        bool speedUp, egg;
        float absence;
        bool isReplayed;
    };
    Prepare(12, {});
    // Each of the first three rows lacks one condition, and the last has all three. The same game
    // goes on through the rows, so the egg of the first visit must not count in the second.
    for (const Case& c : {Case{false, true, 60, false}, Case{true, false, 60, false}, Case{true, true, 10, false},
                          Case{true, true, 60, true}}) {
        OpenBoard();
        if (c.speedUp)
            Refresh(UIParam::Require("tag", "startBuff", "buffType", BuffType::MergeSpeedUp, "buffParam", 1.f));
        if (c.egg)
            Refresh(UIParam::Require("tag", "startBuff", "buffType", BuffType::MergeExtraRole, "buffParam", 0.f));
        for (int i = 0; i < GameDataConst::TotalStoredRoles; ++i) Data().AddStoredRole(Kind(1));
        driver.Run("tap ui_unlock_skin/**/btn_back");
        driver.Wait(c.absence);
        OpenBoard();
        EXPECT_EQ(Board().IsInFlashMode(), c.isReplayed);
        EXPECT_EQ(drive::FindVisible("ui_unlock_skin/flash_mask") != nullptr, c.isReplayed);
        // The replaying board stays open for the checks below.
        if (!c.isReplayed) driver.Run("tap ui_unlock_skin/**/btn_back");
    }

    driver.Run("wait 0.5\nexpect ui_unlock_skin/**/txt_speedUp Speed ×4");
    EXPECT_NE(drive::CoverOf(drive::Require("ui_unlock_skin/**/btn_back")), nullptr);
    // WaitFor is expected to run out: no earnings may show for 1.5 seconds. The same time lets the
    // queue, which was filled with level 1, merge into something higher.
    EXPECT_FALSE(driver.WaitFor([] { return !FloatingTexts().empty(); }, 1.5f));
    EXPECT_GT(Levels().front(), 1) << "nothing has merged yet";
    driver.Run("gone ui_unlock_skin/flash_mask 10\nexpect ui_unlock_skin/**/txt_speedUp Speed ×2");
    EXPECT_FALSE(Data().IsInFlashMode());
    EXPECT_TRUE(StageMatchesBoard());
}

TEST_F(BoardTest, EarnsIntoAPotWhileClosedAndPaysItOnOpening) {
    Open(5, {5});
    ASSERT_TRUE(driver.WaitFor([] { return !FloatingTexts().empty(); }, 6));
    // Five seconds' worth at 210 a second: 1050.
    EXPECT_THAT(FloatingTexts(), ElementsAre("+1.05k"));
    EXPECT_EQ(driver.Text("ui_unlock_skin/**/txt_info"), "210 / sec");
    driver.Run("tap ui_unlock_skin/**/btn_back");
    const BigNumber gold = Data().Gold();
    driver.Wait(10);
    const BigNumber pot = Data().StoredGold();
    EXPECT_EQ(Data().Gold(), gold);
    EXPECT_GT(pot, 1000);
    OpenBoard();
    EXPECT_GE(Data().Gold(), gold + pot);
    EXPECT_TRUE(Data().StoredGold().IsZero());
}

// The level lies in the middle of the turning stage, and the player reads it the right way up however far it has
// turned.
TEST_F(BoardTest, TheStagesLevelReadsUprightFromTheCameraAsTheStageTurns) {
    Open(3, {2});
    const Node& level = drive::Require("SystemRoot/**/level");
    const Node& circle = drive::Require("SystemRoot/**/circle");
    // The number of kinds owned, not the level 2 of the character on the board.
    EXPECT_EQ(level.Get<Text3D>()->GetText(), "3");
    const Camera& camera = *Camera::Main();
    const auto onScreen = [&](const Vec3& along) {
        // The difference of two projected points turns a direction in the world into one on the
        // screen, whatever the place of the level itself.
        return WorldToScreen(&camera, level.Position() + along) - WorldToScreen(&camera, level.Position());
    };
    const Vec3 start = circle.Forward();
    float farthest = 0;
    // A sixth of a turn at a time, round to where it began.
    for (int sixth = 0; sixth < 6; ++sixth) {
        // Angle has no sign, so the six readings of a full turn are about 0, 60, 120, 180, 120 and
        // 60.
        const float turned = Angle(start, circle.Forward());
        farthest = std::max(farthest, turned);
        const Vec2 right = onScreen(level.Right());
        const Vec2 up = onScreen(level.Up());
        EXPECT_GT(glm::dot(level.Forward(), camera.GetNode().Forward()), 0) << turned;
        EXPECT_GT(right.x, 0) << turned;
        // Allows a slope of one in five, about 11 degrees.
        EXPECT_LT(std::abs(right.y), right.x * 0.2f) << turned;
        EXPECT_GT(up.y, 0) << turned;
        driver.Wait(10);
    }
    // Without this, a stage that stood still would pass all the checks above.
    EXPECT_GT(farthest, 170);
}

}  // namespace
}  // namespace test
