/*
 * Plays matches to their end and checks what the result window shows, records and pays. Win sets
 * up a known victory and notes the player's gold and stars while the window is open but nothing
 * has been paid. A test then leaves by one of the buttons, and ExpectPaid compares the balance
 * with that note. Matches played, videos and cooldowns are set beforehand, as they decide which
 * buttons appear and what a tap leads to.
 */
#include "arena/windows/match_window_test.h"
#include "arena/windows/ui_game_over.h"
#include "platform/sdk_manager.h"
#include "platform/vendors/local_ad_network.h"
#include "support/fakes/analytics_recorder.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using super_calculator::BigNumber;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Of a new player: 40 for the characters and 30 for the forge.
constexpr int GOLD_PER_STAR = 70;

class ResultWindowTest : public MatchWindowTest {
protected:
    // Can only raise the count: with five matches behind the player, asking for three adds none.
    void SetMatchCount(int count) {
        while (Data().MatchCount() < count) Data().AddMatchTime(1, false);
        Data().ResetGachaCdDelay();
    }

    // Ends a match in which the player is first with one kill, and so has earned three stars.
    void Win(int sceneId = BAMBOO) {
        // Lets Win be called again while the last result is still open.
        Global::UIManager()->CloseAll();
        BeginMatch(sceneId);
        Kill(*Robots()[0], &Self());
        // The length has to be set before GameOver, which fixes the result. First place, 20.5 long
        // and one kill make three stars.
        Self().SetWeaponLength(20.5f);
        Manager().GameOver();
        driver.Until("ui_game_over", 1);
        // Read once the window is up, so that whatever the match itself gave is not taken for
        // payment.
        _gold = Data().Gold();
        _stars = Data().Star();
    }

    void ExpectPaid(int stars) {
        // Three stars come to 210 gold and nine to 630. A second payment would double the sum and
        // fail here.
        EXPECT_EQ((Data().Gold() - _gold).ToString(), std::to_string(stars * GOLD_PER_STAR));
        EXPECT_EQ(Data().Star() - _stars, stars);
    }

private:
    BigNumber _gold;
    int _stars = 0;
};

TEST_F(ResultWindowTest, StarsComeFromLengthRankAndKills) {
    const struct {
        int rank;
        float length;
        int kills;
        int stars;
    } cases[] = {{1, 18.4f, 1, 2}, {1, 18.6f, 1, 3}, {2, 41, 2, 3}, {9, 14, 0, 1}, {40, 14, 30, 3}, {1, 80, 9, 7}};
    for (const auto& c : cases) EXPECT_EQ(UIGameOver::CalStar(c.rank, c.length, c.kills), c.stars) << c.length;
}

TEST_F(ResultWindowTest, ShowsAndRecordsTheMatchAsItEndedWhateverHappensDuringTheDelay) {
    const auto analytics = AnalyticsRecorder::Install();
    Win();
    // All this happens after the end but before the window opens. Were the result worked out late,
    // the player would read 10 long, with five kills and behind a longer rival.
    Robots()[1]->SetWeaponLength(50);
    Self().SetWeaponLength(10);
    Self().analysis.killPlayerCount = 5;
    driver.Wait(1.6f);
    EXPECT_FALSE(IsVisible("ui_game_over/root"));
    EXPECT_TRUE(Windows::IsShowing(DefineUIName::UI_GAME_INFO));
    EXPECT_NE(Self().runtime.rank, 0);

    driver.Run(R"(until panel_win 0.2
        expect root/txt_rank 1
        expect txt_max_length 20.50 m
        expect txt_kill_player 1
        expect character_desc Heroes Lv.1
        expect character_gold_label 40
        expect knife_gold_label 30
        expect txt_gold 70
        expect btn_normal_gold Take 3★ and 3× gold)");
    // The stars appear one after another, so only the first is there as the panel opens.
    EXPECT_THAT(Visible("star_grid/star_tmplate"), SizeIs(1));
    driver.Wait(2);
    EXPECT_THAT(Visible("star_grid/star_tmplate"), SizeIs(3));
    EXPECT_NE(Reads("panel_win/img_bg1/txt_comment"), "");
    EXPECT_FALSE(IsVisible("panel_fail"));
    EXPECT_FALSE(Windows::IsShowing(DefineUIName::UI_GAME_INFO));

    EXPECT_EQ(Data().MaxWeaponLength(), 20.5f);
    EXPECT_EQ(Data().Exp(), 310);
    // Three fifths of the robots, rounded up, have climbed a step.
    EXPECT_EQ(Data().GetRobotLst(0).at(0).count, (Manager().GetRobotCount() * 3 + 4) / 5);
    // The event gives the length without its fraction, 20 for 20.5, and a star total of 0, as it
    // goes out before the stars are paid.
    EXPECT_THAT(analytics->events, Contains(HasSubstr("match_data_player_kill_count=1 match_data_player_killed_count=0 "
                                                      "match_data_player_rank_dan=1_" +
                                                      Reads("txt_dan") +
                                                      " match_data_player_knife_length=20 match_data_player_star=3 "
                                                      "match_data_player_star_total=0")));
}

TEST_F(ResultWindowTest, TheTripleOfferNeedsThreeStarsAndFiveMatches) {
    // The match just won counts too: after three, the first win is the fourth and gets no offer,
    // while the second is the fifth and does.
    SetMatchCount(3);
    Win();
    driver.Until("btn_normal_gold");
    EXPECT_FALSE(IsVisible("btn_tribble_gold"));
    Win();
    driver.Run("expect btn_tribble_gold Triple: 9★ and 9× gold");
    EXPECT_TRUE(IsVisible("tips/tips"));

    // With ten matches behind him, the player is refused for his lost match alone.
    SetMatchCount(10);
    Global::UIManager()->CloseAll();
    BeginMatch();
    Kill(Self(), Robots()[0]);
    driver.Until("panel_fail", 2);
    EXPECT_FALSE(IsVisible("btn_tribble_gold"));
    EXPECT_FALSE(IsVisible("tips/tips"));
}

TEST_F(ResultWindowTest, EveryWayOutPaysExactlyOnce) {
    const struct {
        const char* steps;
        int stars;
        bool countsForAchievements;
    } cases[] = {
        {"tap btn_normal_gold", 3, false},
        {"video ready\ntap btn_tribble_gold\nvideo watch", 9, true},
        {"video ready\ntap btn_tribble_gold\nvideo close", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        SetMatchCount(5);
        Win(SURVIVAL_CANYON);
        // Taken after the win, so the difference shows what the button adds and not what the match
        // did.
        const int wins = Data().TotalEatChickenCount();
        driver.Run(c.steps);
        // Time for a second payment to arrive, if one were on its way.
        driver.Wait(0.5f);
        ExpectPaid(c.stars);
        EXPECT_EQ(Data().TotalEatChickenCount() - wins, c.countsForAchievements ? 1 : 0);
        EXPECT_FALSE(Windows::IsShowing(DefineUIName::UI_GAME_OVER));
        EXPECT_TRUE(Windows::IsShowing(DefineUIName::UI_GAME_START));
        EXPECT_FALSE(Match().IsStart());
    }
}

TEST_F(ResultWindowTest, AnInterstitialOrAMissingVideoPaysOnceToo) {
    SetMatchCount(5);
    Data().SetSlashAdsABTest(EABTest::TestD);
    Win();
    // Runs the interstitial's cooldown out, so that the plain button brings up an ad first.
    Data().DecreaseSlashCD(1e6f);
    ASSERT_TRUE(driver.WaitFor([] { return Global::SDKManager()->IsRewardAdLoaded(sdk::AdsPosType::Pos1); }, 10));
    driver.Run("tap btn_normal_gold\nuntil ad_card 1\nvideo close\nwait 0.5");
    ExpectPaid(3);

    std::static_pointer_cast<sdk::LocalAdNetwork>(Use<sdk::Vendors>().adNetwork)->faults.failsToLoad = true;
    // A video is already loaded, and failing loads do not take it back. Showing it here uses it
    // up, and no other can take its place.
    Global::SDKManager()->ShowRewardAd(sdk::AdsPosType::Pos0, "Gacha", {});
    driver.Run("video close");
    SetMatchCount(5);
    Win();
    driver.Run("tap btn_tribble_gold\nwait 0.5");
    ExpectPaid(3);
    // Two wins of one kill each, but only the one left by the triple button counts.
    EXPECT_EQ(Data().TotalKillEnemy(), 1);
    EXPECT_EQ(Data().TotalEatChickenCount(), 0);
}

TEST_F(ResultWindowTest, AtTheDailyCapTheButtonsOpenAgainAfterThreeSeconds) {
    SetMatchCount(5);
    while (Data().DailyWatchVideoTime() < 1000) Data().IncreaseWatchVideoTime();
    Win();
    // The first tap finds the daily cap reached and locks both buttons. The second, 2.5 seconds
    // later, is still ignored, so nothing is paid by the third second.
    driver.Run("tap btn_tribble_gold\nwait 2.5\ntap btn_normal_gold\nwait 0.5");
    ExpectPaid(0);
    driver.Run("tap btn_normal_gold\ngone ui_game_over 0.5");
    ExpectPaid(3);
}

TEST_F(ResultWindowTest, TheFirstMatchesProgressIsReportedOnce) {
    // FinishGuide is given the number of steps to go, hence the difference from the present step.
    Data().FinishGuide(static_cast<int>(sdk::GuideStep::OnGameStartClick) - Data().GuideStep());
    SetMatchCount(5);
    const auto analytics = AnalyticsRecorder::Install();
    Win();
    driver.Run("tap btn_tribble_gold\nvideo watch");
    Win();
    driver.Run("tap btn_normal_gold");
    std::erase_if(analytics->events, [](const std::string& event) { return !event.starts_with("progress"); });
    // The list is exact and in order, so any step reported again by the second match would make it
    // too long.
    EXPECT_THAT(analytics->events,
                ElementsAre("progress progress_step=GameEnd", "progress progress_step=DisplayGameOverUI",
                            "progress progress_step=OnThirdGoldClick", "progress progress_step=OnBackClick"));
}

}  // namespace
}  // namespace test
