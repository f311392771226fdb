/*
 * Plays the boosts of a merging board, its speed-up, eggs and rewards, and the guides that teach
 * them. Tests fill in the player's data and the tuning, open the board, act through scripted taps
 * and waits on interface paths, and then check both what the interface shows and what the data
 * holds. Order matters, as what is set before the board opens decides how it starts.
 */
#include <gmock/gmock.h>

#include <vector>

#include "arena/character/player_entity.h"
#include "config/arena/item_config.h"
#include "config/economy/role_merge_config.h"
#include "config/global_row.h"
#include "core/entity/egg_entity.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "forge_merge/board_fixture.h"
#include "framework/logger.h"

namespace test {
namespace {

using namespace game;
using framework::UIParam;
using Step = DefineGuideStep;

constexpr const char* EGG = "ui_unlock_skin/btn_egg";
constexpr const char* SPEED_UP = "ui_unlock_skin/**/btn_speedUp";

bool CanSpeedUp() {
    return drive::Require(SPEED_UP).Get<engine::Button>()->IsInteractable();
}

using BoardBoostsTest = BoardTest;

// Where a part of the interface lies on the canvas: its lower left and upper right corners.
std::pair<engine::Vec2, engine::Vec2> Extent(const engine::Node& node) {
    const auto corners = node.Get<engine::RectTransform>()->WorldCorners();
    return {engine::Vec2(corners[0]), engine::Vec2(corners[2])};
}

bool Overlap(const engine::Node& one, const engine::Node& other) {
    // Touching is not covering.
    constexpr float SLACK = 1e-4f;
    const auto [low, high] = Extent(one);
    const auto [otherLow, otherHigh] = Extent(other);
    // Each box must begin before the other ends, on both axes. With an end at 1 and a start at 1,
    // the slack makes 1.0001 < 1 false.
    return glm::all(glm::lessThan(low + SLACK, otherHigh)) && glm::all(glm::lessThan(otherLow + SLACK, high));
}

// The first counter or button that a bubble, or the tail under it, lies on, or nothing.
std::string CoveredByBubble() {
    constexpr const char* KEPT_CLEAR[] = {"top_panel/panel_gold", "top_panel/panel_speedUp", "move_parent/btn_back",
                                          "move_parent/panel/img_bg", "btn_egg"};
    for (const engine::Node* bubble : drive::FindAll("ui_unlock_skin/Image_dialog")) {
        if (!bubble->IsActiveInHierarchy()) continue;
        std::vector<const engine::Node*> parts = {bubble};
        // Only direct children count as parts; anything deeper is not looked at.
        for (const engine::Node* child : bubble->Children()) parts.push_back(child);
        for (const engine::Node* part : parts) {
            for (const char* path : KEPT_CLEAR) {
                const engine::Node* clear = drive::FindVisible(fmt::format("ui_unlock_skin/{}", path));
                // A counter that is not on show cannot be covered. The path comes back without its
                // ui_unlock_skin prefix.
                if (clear && Overlap(*part, *clear)) return path;
            }
        }
    }
    return "";
}

TEST(StageEggTest, TheClockEndsAWaitOnceAndThenStands) {
    StageEgg egg;
    egg.Restart(0.24f);
    std::vector<bool> ends;
    // The wait of 0.24 s ends on the second step of 0.12, and the four steps after it report
    // nothing.
    for (int i = 0; i < 6; ++i) ends.push_back(egg.Advance(0.12f));
    EXPECT_THAT(ends, testing::ElementsAre(false, true, false, false, false, false));
}

TEST_F(BoardBoostsTest, TheFirstSpeedUpIsFreeAndFullAndLaterOnesClimbByVideo) {
    Open(3, {3});
    driver.Run(R"(tap ui_unlock_skin/**/btn_speedUp
        tap ui_buff_popup/**/btn_getFree
        expect ui_unlock_skin/**/txt_speedUp Speed ×4
        expect ui_unlock_skin/**/txt_time 03:00)");
    EXPECT_FALSE(CanSpeedUp());
    EXPECT_FLOAT_EQ(Stage().allPlayerEntities.front()->anim.animSpeed, 2.4f);

    // 175 s away and 7 s of waiting make 182, just past the 180 of the boost, so time away counts
    // as well.
    driver.Run("away 175\nwait 7\nexpect ui_unlock_skin/**/txt_time 00:00\nuntil ui_unlock_skin/**/img_speedUpLight 0");
    EXPECT_FLOAT_EQ(Stage().allPlayerEntities.front()->anim.animSpeed, 1);
    // The free boost went straight to ×4, but videos start at ×2 and climb one level each.
    for (const char* label : {"Speed ×2", "Speed ×4"}) {
        driver.Run("video ready\ntap ui_unlock_skin/**/btn_speedUp\ntap ui_buff_popup/**/btn_get\nvideo watch");
        EXPECT_EQ(driver.Text("ui_unlock_skin/**/txt_speedUp"), label);
    }
}

TEST_F(BoardBoostsTest, AnEggStaysItsTimeAndWaitsLongerAfterManyVideos) {
    Prepare(8, {});
    // With thirty videos watched, the wait for the second egg is 20 s longer, 80 instead of 60.
    for (int i = 0; i < 30; ++i) Data().IncreaseWatchVideoTime();
    OpenBoard();
    // The clock counts 0.12 s for each step of eight ticks.
    const auto stepsUntil = [this](bool isShown) {
        int ticks = 0;
        for (; (drive::FindVisible(EGG) != nullptr) != isShown && ticks < 10000; ++ticks) driver.Tick();
        return static_cast<float>(ticks) / 8 * 0.12f;
    };
    // Each draw of the gold egg, which this player has no use for, adds a second.
    const auto isAbout = [](float seconds) {
        return testing::AllOf(testing::Gt(seconds - 1), testing::Lt(seconds + 8));
    };
    EXPECT_THAT(stepsUntil(true), isAbout(10));
    EXPECT_EQ(Stage().eggs.size(), 1u);
    EXPECT_NEAR(stepsUntil(false), 15, 0.3f);
    EXPECT_TRUE(Stage().eggs.empty());
    EXPECT_THAT(stepsUntil(true), isAbout(60 + 20));
    EXPECT_EQ(Data().DailyShowMergeEggTime(), 2);

    driver.Run("tap ui_unlock_skin/btn_egg\nuntil ui_buff_popup/**/btn_getFree 1\nwait 0.5");
    EXPECT_TRUE(Stage().eggs.empty());
    const size_t before = Levels().size();
    driver.Run("tap ui_buff_popup/**/btn_getFree");
    // A merge turns two characters into one, so the bound leaves room for one of them.
    EXPECT_GE(Levels().size(), before + Data().CurRoleMergeConfigItem()->videoDropNum - 1);
    EXPECT_TRUE(Data().SkinEggUse());
}

TEST_F(BoardBoostsTest, ACrowdedBoardGetsOnlyAGoldEggAndOnlyWhenThePlayerNeedsOne) {
    std::vector<int> crowd;
    // All levels differ, so no two characters can merge and make room.
    for (int level = 1; level <= 42; ++level) crowd.push_back(level);
    Open(50, crowd);
    EXPECT_FALSE(driver.WaitFor([] { return drive::FindVisible(EGG); }, 20));
    Data().IncreaseExtraGoldCount();
    Data().IncreaseExtraGoldCount();
    driver.Until(EGG, 20);
    EXPECT_EQ(Stage().eggs.begin()->second->runtime.config->id, 193);

    driver.Run("tap ui_unlock_skin/btn_egg\nvideo ready");
    // Worked out before the video; gold may go on coming in meanwhile, so the check is for at
    // least this much.
    const BigNumber expected = Data().Gold() + Data().GetGoldEggOutput();
    driver.Run("tap ui_buff_popup/**/btn_get\nvideo watch");
    EXPECT_GE(Data().Gold(), expected);
}

TEST_F(BoardBoostsTest, PaysItsOwnLevelRewardAndIgnoresWhatIsIncomplete) {
    Open(12, {1});
    const BigNumber gold = Data().Gold();
    // None of these four requests may change anything: a reward for weapons, a start of another
    // buff, a speed-up with the parameter 9 and a swap that names only newId.
    Refresh(UIParam::Require("tag", "levelReward", "buffType", BuffType::WeaponLevelReward));
    Refresh(UIParam::Require("tag", "startBuff", "buffType", BuffType::MergeGold));
    Refresh(UIParam::Require("tag", "startBuff", "buffType", BuffType::MergeSpeedUp, "buffParam", 9.0f));
    Refresh(UIParam::Require("tag", "swap", "newId", 1));
    EXPECT_EQ(Data().Gold(), gold);
    EXPECT_EQ(Data().MergeSpeedUpBuffLevel(), 0);
    EXPECT_EQ(Levels().size(), 1u);
    Refresh(UIParam::Require("tag", "levelReward", "buffType", BuffType::SkinLevelReward));
    EXPECT_EQ(Data().Gold(), gold + Data().GetGoldEggOutput() * 2);
}

TEST_F(BoardBoostsTest, SkipsMalformedTuning) {
    Prepare(8, {2, 2});
    framework::CLogger::SetEnable(true);
    struct Case {
        const char* text;
        std::vector<float> speeds;
    };
    // Underscores part the entries and colons the fields. In the first text the middle entry has
    // five fields instead of six and is dropped, so speed 4 moves down to level 1. In the second
    // only the entry for speed 2 holds, and the table itself supplies speed 1 before it, as it
    // does for an empty text.
    const Case cases[] = {
        {"0:1:60:1:1:1_1:2:60:2:2_2:4:60:3:3:0.2", {1, 4}},
        {"zero_1:2:60:2:2:0.5_2:4:60:0:3:0.2_3:8:nan:1:1:1", {1, 2}},
        {"", {1}},
    };
    for (const Case& c : cases) {
        SetTuning(GlobalRow::MERGE_SPEED_UP_LEVELS, c.text);
        const SpeedUpTable table = SpeedUpTable::OfBoard();
        std::vector<float> speeds;
        for (int level = 0; table.Has(level); ++level) {
            EXPECT_EQ(table[level].Level, level);
            speeds.push_back(table[level].Speed);
        }
        EXPECT_EQ(speeds, c.speeds) << c.text;
    }
    // The closing quote shows that the log names the dropped entry alone, since the whole text
    // goes on after it.
    EXPECT_TRUE(log.Contains("1:2:60:2:2\""));

    SetTuning(GlobalRow::ROLE_EGG, "192:soon:60");
    // The last case left the speed-up tuning empty, so the level 2 stored next has no entry in the
    // table.
    Data().SetMergeSpeedUpBuffLevel(2);
    OpenBoard();
    EXPECT_FALSE(CanSpeedUp());
    EXPECT_FALSE(driver.WaitFor([] { return drive::FindVisible(EGG); }, 14));
    // The two characters of level 2 still merge, whatever the tuning.
    EXPECT_THAT(Levels(), testing::Contains(3));
}

using BoardGuideTest = BoardTest;

TEST_F(BoardGuideTest, BubblesExplainTheFirstMergesAndThenTheTutorialPointsAtThePurchase) {
    Enter();
    OpenBoard();
    const auto bubbles = [] {
        return std::ranges::count_if(drive::FindAll("Image_dialog"), &engine::Node::IsActiveSelf);
    };
    EXPECT_TRUE(driver.WaitFor([&] { return bubbles() == 1; }, 3));
    EXPECT_TRUE(driver.WaitFor([&] { return bubbles() == 2; }, 10));
    driver.Until("ui_game_guide", 60);
    EXPECT_EQ(Data().TotalOwnedRoles(), 3);
    EXPECT_EQ(Data().CurGuideStep(), Step::GS_UNLOCK_SKIN_BUY);

    // The board stands still meanwhile, and the purchase is on the house.
    const BigNumber gold = Data().Gold();
    driver.Wait(5);
    EXPECT_EQ(bubbles(), 0);
    EXPECT_THAT(Levels(), testing::ElementsAre(3));
    EXPECT_EQ(Data().Gold(), gold + BigNumber(16 + 5 * 20));
}

TEST_F(BoardGuideTest, BubblesKeepOffTheCountersAndButtonsOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1170}, {720, 960}}) {
        driver.options.width = width;
        driver.options.height = height;
        Enter();
        OpenBoard();
        std::string covered;
        // Keeps the path it finds, so that a failure can name it. The wait watches for 40 s and
        // ends early at the first overlap.
        const auto coversSomething = [&] { return !(covered = CoveredByBubble()).empty(); };
        EXPECT_FALSE(driver.WaitFor(coversSomething, 40)) << width << "x" << height << ": " << covered;
    }
}

TEST_F(BoardGuideTest, TeachesTheSpeedUpOnACrowdedBoardAndThenTheEggOnARoomyOne) {
    Enter();
    // Puts the player past the opening bubbles and the purchase, so that neither comes before the
    // lessons tested here.
    Data().SetSkinSpeakIndex(2);
    Data().SetBuyRoleClicked(true);
    const auto stepWith = [this](size_t characters) {
        Data().UpdateFreeRoles(std::vector(characters, Kind(1)));
        OpenBoard();
        // Read at once, as characters of one kind can merge and lower the count.
        const int step = Data().CurGuideStep();
        driver.Run("tap ui_unlock_skin/**/btn_back\nwait 4");
        // Leaving calls it off.
        EXPECT_EQ(drive::FindVisible("ui_game_guide"), nullptr);
        return step;
    };
    EXPECT_EQ(stepWith(5), Step::GS_NONE);
    EXPECT_EQ(stepWith(6), Step::GS_NONE);
    // Seven characters bring the speed-up lesson; once its button counts as clicked, five bring
    // the egg lesson. Six bring neither, before or after.
    EXPECT_EQ(stepWith(7), Step::GS_UNLOCK_SKIN_SPEEDUP);
    Data().SetSkinSpeedUpClicked(true);
    EXPECT_EQ(stepWith(7), Step::GS_NONE);
    EXPECT_EQ(stepWith(6), Step::GS_NONE);
    EXPECT_EQ(stepWith(5), Step::GS_UNLOCK_SKIN_EGG);

    OpenBoard();
    // After the lesson the egg arrives within 4 s, sooner than the ten or so of the first wait
    // tested above.
    driver.Until(EGG, 4);
}

}  // namespace
}  // namespace test
