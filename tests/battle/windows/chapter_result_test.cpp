/*
 * Opens the window that ends a chapter and checks what it shows and what it pays. ShowResult notes
 * the player's gold and stars just before the window appears, a test then taps one of its buttons,
 * and ExpectPaid compares the balances with those notes. The calls must come in that order, and a
 * test may go through them more than once. The last test lets a real battle bring the window up
 * instead.
 */
#include "battle/windows/battle_window_fixture.h"
#include "config/chapter/chapter_reward_config.h"
#include "config/known_row.h"
#include "platform/sdk_manager.h"
#include "support/fakes/analytics_recorder.h"
#include "support/fakes/sound_recorder.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ChapterResultTest : public BattleWindowTest {
protected:
    // Two missions of chapter 1004 are worth three stars, and 1000 gold and two merge eggs.
    void SetUp() override {
        BattleWindowTest::SetUp();
        ReadRows(Tables().ChapterRewardConfig(), {{1, 1004, 2, 3, "1000", 2}});
        SetTuning(GlobalRow::CHAPTER_REPEAT_GOLD_RATE, 0.5f);
        SetTuning(GlobalRow::CHAPTER_REWARD_MULTIPLE, 5);
        AddMission(1);
    }

    // Starts from a freshly loaded battle, so it can be called again after a payment has ended the
    // last one. The panel must still be hidden after 0.9 seconds, and the buttons are used only
    // once 1.4 have passed.
    void ShowResult(bool win, int chapterId = 1004, bool isFirst = true) {
        Load(TeamOf(1));
        Windows::CloseAllButNotices();
        sounds = &SoundRecorder::Install();
        _gold = Data().Gold();
        _stars = Data().Star();
        Windows::Show(Name::UI_CHAPTER_OVER, Param::Require("win", win, "chapterId", chapterId, "curMission", 2,
                                                            "totalMission", 5, "isFirst", isFirst));
        driver.Wait(0.9f);
        EXPECT_FALSE(Shows("ui_chapter_over/panel_root"));
        driver.Wait(0.5f);
    }

    // The merge eggs are paid out as gold, each worth the present output. With an output of 50
    // that makes 1000 + 2 * 50 = 1100.
    static BigNumber BaseGold() { return 1000 + Data().GetMergeEggOutput() * 2; }

    // Call it right after the tap, since the battle must be gone by then, before home is reached.
    // Too small a payment makes the extra negative, and the limit of 50 leaves room for about 25
    // seconds of the board's income. Stars have no such income and must match exactly.
    void ExpectPaid(int stars, const BigNumber& gold) {
        EXPECT_EQ(Manager().Battle(), nullptr);
        AwaitHome();
        // The board pays two gold a second for as long as a battle is on screen.
        const BigNumber extra = Data().Gold() - _gold - gold;
        EXPECT_TRUE(extra >= 0 && extra < 50) << extra.ToString();
        EXPECT_EQ(Data().Star() - _stars, stars);
    }

    static std::vector<std::string> BuildingLooks() {
        // The glow is asked for first, so a building that glows is never listed as grey.
        std::vector<std::string> looks;
        for (const std::string panel : {"panel_build_1", "panel_build_2", "panel_build_3"}) {
            looks.emplace_back(Shows(panel + "/img_bg") ? "glowing" : IsGrey(panel + "/img_icon") ? "grey" : "plain");
        }
        return looks;
    }

    static std::shared_ptr<Texture> Building(int place) {
        return At<RawImage>("panel_build_" + std::to_string(place) + "/img_icon").GetTexture();
    }

    Handle<SoundRecorder> sounds;

private:
    BigNumber _gold;
    int _stars = 0;
};

TEST_F(ChapterResultTest, AWinShowsTheRoadAheadAndPaysItsReward) {
    // Recording starts before the window opens, because the event is already there before a button
    // is tapped.
    const auto analytics = AnalyticsRecorder::Install();
    ShowResult(true);
    EXPECT_EQ(driver.Text("panel_win/txt_nation"), "Welcome to Greenvale!");
    EXPECT_EQ(driver.Text("txt_building"), "Turnip Keep");
    EXPECT_EQ(driver.Text("panel_star"), "+3");
    EXPECT_EQ(driver.Text("panel_reward/panel_gold"), "+" + BaseGold().ShowString(2));
    EXPECT_FALSE(Shows("panel_lose/txt_nation"));
    // The second building glows after a win and stays grey after a defeat.
    EXPECT_THAT(BuildingLooks(), ElementsAre("plain", "glowing", "grey"));
    EXPECT_THAT(analytics->events, Contains("player_rpg_battle_chapter_pass 1004").Times(1));
    EXPECT_EQ(sounds->Count("battle_win"), 1);

    driver.Tap("btn_get");
    ExpectPaid(3, BaseGold());
}

TEST_F(ChapterResultTest, ADefeatInAnOldChapterPaysAShareOfTheGoldAndNoStars) {
    const auto analytics = AnalyticsRecorder::Install();
    ShowResult(false, 1004, false);
    EXPECT_EQ(driver.Text("txt_missions"), "2 of 5 missions");
    EXPECT_THAT(driver.Text("panel_desc"), AnyOf(HasSubstr("Merge"), HasSubstr("Forge")));
    EXPECT_EQ(driver.Text("panel_star"), "+0");
    EXPECT_THAT(BuildingLooks(), ElementsAre("plain", "grey", "grey"));
    EXPECT_THAT(analytics->events, Contains(testing::ContainsRegex("chapter_failed .*chapterId=1004 .*mission=2")));
    EXPECT_EQ(sounds->Count("battle_defeat"), 1);

    driver.Tap("btn_get");
    ExpectPaid(0, BaseGold() * 0.5f);
}

TEST_F(ChapterResultTest, NothingLiesBeyondTheLastChapterAndAnUnknownOnePaysNothing) {
    ShowResult(true, KnownRow::LAST_CHAPTER);
    EXPECT_EQ(driver.Text("panel_win/txt_nation"), "You reached the road's end!");
    EXPECT_THAT(BuildingLooks(), ElementsAre("plain", "plain", "grey"));
    // Without this check, two missing pictures would pass as the same one below.
    EXPECT_NE(Building(2), nullptr);
    EXPECT_NE(Building(2), Building(1));
    EXPECT_EQ(Building(2), Building(3));
    Leave();

    ShowResult(true, 4321);
    driver.Tap("btn_get");
    ExpectPaid(0, {});
}

TEST_F(ChapterResultTest, AVideoMultipliesTheRewardOnlyWhenItIsWatched) {
    for (const int rate : {5, 1}) {
        ShowResult(true);
        // A video closed early still pays the plain reward: 15 stars when watched, 3 when not.
        Video("btn_double_get", rate > 1);
        ExpectPaid(3 * rate, BaseGold() * rate);
    }
}

TEST_F(ChapterResultTest, AnInterstitialPaysThePlainRewardOnce) {
    Data().SetSlashAdsABTest(EABTest::TestD);
    ShowResult(true);
    Data().DecreaseSlashCD(1e6f);
    Await([] { return Global::SDKManager()->IsRewardAdLoaded(sdk::AdsPosType::Pos2); }, 10);
    // A second payment would show here as six stars instead of three.
    driver.Run("tap btn_get\nuntil ad_card 1\nvideo close");
    ExpectPaid(3, BaseGold());
}

TEST_F(ChapterResultTest, AtTheDailyLimitOfVideosBothButtonsRestForThreeSeconds) {
    ShowResult(true);
    const int limit = Tables().GlobalConfig().GetIntValue(GlobalRow::DAILY_MAX_AD_COUNT);
    for (int watched = 0; watched < limit; ++watched) Data().IncreaseWatchVideoTime();
    // The tap after 2.5 seconds must do nothing, or the button would be gone half a second later.
    // The same button then works once the three seconds are over, and it pays the plain reward.
    driver.Run("tap btn_double_get\nwait 2.5\ntap btn_get\nwait 0.5");
    EXPECT_TRUE(Shows("btn_get"));
    driver.Tap("btn_get");
    ExpectPaid(3, BaseGold());
}

TEST_F(ChapterResultTest, APauseInTheTickOfTheLastDeathDoesNotHoldTheResultUp) {
    Open(1);
    Begin();
    // The pause is ordered before the deaths, and nothing ends it, yet the result has to appear
    // within three seconds.
    Manager().PauseBattle();
    Kill(Team());
    driver.Until("btn_get", 3);
}

}  // namespace
}  // namespace test
