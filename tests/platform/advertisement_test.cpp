/*
 * Plays whole-game scenarios with rewarded videos and interstitials served by a local ad network.
 * A test launches the game, asks for an advertisement through the SDK manager and works the card
 * with driver scripts. It then checks four traces of the request: the results its callback
 * collected in heard, the pause state, the saved counters and the analytics events. Launch has to
 * come first, because the requests, the save data and the notices belong to the running game.
 */
#include <gmock/gmock.h>

#include "config/config_manager.h"
#include "config/general/global_config.h"
#include "config/general/language_config.h"
#include "drive/paths.h"
#include "engine/net/network.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/text/text.h"
#include "framework/settings/setting.h"
#include "platform/sdk_manager.h"
#include "platform/vendors/local_ad_network.h"
#include "support/fakes/analytics_recorder.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace sdk;
using game::Global;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Ids in the language table. NoticeShows turns them into words, so the tests do not depend on the
// wording.
constexpr int NOT_LOADED_TEXT = 150007;
constexpr int DAILY_CAP_TEXT = 150028;
constexpr int NO_NETWORK_TEXT = 150032;

// What a window sees of an advertisement, in the whole game and with the real card.
class AdvertisementTest : public GameTest {
protected:
    // The network, its faults and the recorder are put in place between Start and EnterGame, so
    // the game meets them from its first moment. heard is emptied last because one test launches
    // twice and must judge the second launch by its own results.
    void Launch(LocalAdNetwork::Faults faults = {}) {
        driver.Start();
        network = std::make_shared<LocalAdNetwork>();
        network->faults = faults;
        Use<Vendors>().adNetwork = network;
        analytics = AnalyticsRecorder::Install();
        driver.EnterGame();
        heard.clear();
    }

    // The callback keeps a pointer to the fixture and notes the result's name alone; the position
    // it was called with is dropped.
    ShowAdCallback Window() {
        return [this](AdsPosType, AdsPlayResult result) { heard.push_back(NameOf(result)); };
    }

    void AskForVideo() { Services().ShowRewardAd(AdsPosType::Pos0, "Gacha", Window()); }
    void AskForInterstitial() { Services().ShowFullScreenAd(AdsPosType::Pos1, "GameOver", Window()); }

    // Makes an interstitial due in the save data: it sets the test group and takes 1e6 off the
    // cooldown. Call it after Launch; without it a request is skipped, as the interstitial test
    // below shows.
    static void AllowInterstitials() {
        Data().SetSlashAdsABTest(game::EABTest::TestD);
        Data().DecreaseSlashCD(1e6f);
    }

    // Polls for up to 6 seconds until one text under the notice equals the table's entry exactly.
    // An id without an entry would make it look for the word "missing".
    bool NoticeShows(int textId) {
        const std::string wanted = Global::ConfigManager()->LanguageConfig().GetValue(textId, "missing");
        const auto shows = [&] {
            return std::ranges::any_of(drive::Require("ui_game_notice").GetAllInChildren<Text>(),
                                       [&](const Text* text) { return text->GetText() == wanted; });
        };
        return driver.WaitFor(shows, 6);
    }

    // Empties the list as it returns it, so the next check sees the results of later requests
    // alone.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    static SDKManager& Services() { return *Global::SDKManager(); }
    static bool IsPaused() { return Time::Scale() == 0; }

    std::shared_ptr<LocalAdNetwork> network;
    std::shared_ptr<AnalyticsRecorder> analytics;
    std::vector<std::string> heard;
};

TEST_F(AdvertisementTest, AWatchedVideoPaysOnceTheCardIsClosed) {
    Launch();
    AskForVideo();
    // The countdown rounds up: after 4.5 of the 5 seconds half a second is left, and the card says
    // 1 s. One second later it is over, but nothing is paid while the card stays open.
    driver.Run(
        "expect ad_card/countdown/txt_time Reward in 5 s\nwait 4.5\nexpect ad_card/countdown/txt_time Reward in 1 s");
    driver.Run("wait 1\nexpect ad_card/btn_done Claim reward");
    EXPECT_TRUE(IsPaused());
    EXPECT_THAT(heard, IsEmpty());
    // Away from its panel and buttons the card stops the pointer too.
    EXPECT_EQ(drive::CoverOf(drive::Require("ad_card/tag")), &drive::Require("ad_card/backdrop"));

    driver.Run("video watch");
    EXPECT_THAT(TakeHeard(), ElementsAre("Reward", "AllDone"));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Data().DailyWatchVideoTime(), 1);
    EXPECT_EQ(Data().TotalWatchAdCount(), 1);
    EXPECT_THAT(analytics->events, Contains("advertise advertise_ads=Reward_Gacha"));

    // The next one loads on game time only.
    Time::SetScale(0);
    // At scale 0 these six seconds add no game time, so the used placement must still be empty.
    // The scale has to return to 1 before the script needs the next video.
    driver.Wait(6);
    EXPECT_FALSE(Services().IsRewardAdLoaded(AdsPosType::Pos0));
    Time::SetScale(1);
    driver.Run("video ready");

    // A card that is left alone pays before the watchdog would resume the game under it.
    AskForVideo();
    // The 35 seconds allowed here lie below the roughly 40 after which the watchdog resumes the
    // game, so the payment cannot be owed to the watchdog.
    driver.Run("gone ad_card 35\nwait 0.2");
    EXPECT_THAT(heard, ElementsAre("Reward", "AllDone"));
    EXPECT_EQ(Use<Network>().ConnectionCount(), 0);
}

TEST_F(AdvertisementTest, AVideoClosedEarlyIsAnError) {
    Launch();
    AskForVideo();
    // Half a second of the countdown is left, so closing now earns nothing and leaves the daily
    // count at 0. AllDone still follows the Error: it marks the end of a request, not its success.
    driver.Run("wait 4.5\nvideo close");
    EXPECT_THAT(heard, ElementsAre("Error", "AllDone"));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Data().DailyWatchVideoTime(), 0);
    EXPECT_THAT(analytics->events, Contains("advertise_error advertise_error_ads=Pos0_Gacha_Error"));
    EXPECT_TRUE(NoticeShows(NOT_LOADED_TEXT));
}

TEST_F(AdvertisementTest, AWindowThatThrowsCannotKeepTheGamePaused) {
    Launch();
    // The result is noted before the throw, so heard can show that AllDone still arrives after the
    // callback failed on Reward. The pause has to be lifted on this path too.
    Services().ShowRewardAd(AdsPosType::Pos0, "Gacha", [this](AdsPosType pos, AdsPlayResult result) {
        Window()(pos, result);
        if (result == AdsPlayResult::Reward) throw std::runtime_error("no prize");
    });
    EXPECT_THROW(driver.Run("video watch"), drive::StepError);
    EXPECT_THAT(heard, ElementsAre("Reward", "AllDone"));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(log.TakeExceptions().size(), 1u);
}

TEST_F(AdvertisementTest, AWindowMayAskForTheNextVideoAsTheLastOneEnds) {
    Launch();
    // This callback notes nothing itself, so heard ends up with the second video's results alone.
    // The video is loaded directly on the network so that the new request finds one at once.
    Services().ShowRewardAd(AdsPosType::Pos0, "Gacha", [this](AdsPosType, AdsPlayResult result) {
        if (result != AdsPlayResult::AllDone) return;
        network->LoadVideo("", {});
        AskForVideo();
    });
    driver.Run("tap ad_card/btn_done\nwait 1");
    // The second request paused the game from inside the first one's last callback. Ending the
    // first must not lift that pause.
    EXPECT_TRUE(IsPaused());
    driver.Run("video watch");
    EXPECT_THAT(heard, ElementsAre("Reward", "AllDone"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(AdvertisementTest, AFailureAfterTenSecondsPays) {
    Launch();
    // The two cases lie on either side of ten seconds: a failure at 9.8 s is an Error, one at 10.2
    // s counts as watched. Both send the error event, but the daily count ends at 1.
    for (const auto& [seconds, result] : {std::pair{9.8f, "Error"}, {10.2f, "Reward"}}) {
        network->faults.videoFailsAfter = seconds;
        analytics->events.clear();
        driver.Run("video ready");
        AskForVideo();
        driver.Wait(seconds + 0.2f);
        EXPECT_THAT(TakeHeard(), ElementsAre(result, "AllDone"));
        EXPECT_THAT(analytics->events, Contains("advertise_error advertise_error_ads=Pos0_Gacha_Error"));
    }
    EXPECT_EQ(Data().DailyWatchVideoTime(), 1);
}

TEST_F(AdvertisementTest, WithNothingReadyTheRequestEndsAndLeavesALaterPauseAlone) {
    // Online, loading fails; offline, the network fails to initialise. The window hears the same
    // result in both cases, and the notice is what tells the player the difference.
    for (const bool isOnline : {true, false}) {
        LocalAdNetwork::Faults faults;
        (isOnline ? faults.failsToLoad : faults.failsToInitialize) = true;
        Launch(faults);
        Use<Network>().SetReachable(isOnline);
        driver.Wait(6);
        AllowInterstitials();
        AskForVideo();
        AskForInterstitial();
        EXPECT_THAT(heard, ElementsAre("NotInitialized", "NotInitialized"));
        EXPECT_FALSE(IsPaused());
        EXPECT_TRUE(NoticeShows(isOnline ? NOT_LOADED_TEXT : NO_NETWORK_TEXT));
    }
    // The 45 seconds outlast the watchdog. If a failed request had left one running, it would lift
    // this pause, which the game itself set.
    Data().PauseGame();
    driver.Wait(45);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AdvertisementTest, BeforeTheBackEndExistsRequestsFail) {
    Launch();
    AllowInterstitials();
    // This manager sits on a bare node and was never initialised. The launched game is still
    // needed around it for the notice and the save data.
    auto& unstarted = Node::Create("unstarted").Add<SDKManager>();
    unstarted.ShowRewardAd(AdsPosType::Pos0, "Gacha", Window());
    unstarted.ShowFullScreenAd(AdsPosType::Pos1, "GameOver", Window());
    EXPECT_THAT(heard, ElementsAre("NotInitialized", "NotInitialized"));
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(NoticeShows(NOT_LOADED_TEXT));
}

TEST_F(AdvertisementTest, TheWatchdogResumesTheGameUnlessItIsConnecting) {
    // A failure after 1000 seconds is far beyond the watchdog, so nothing but the watchdog can end
    // the pause.
    Launch({.videoFailsAfter = 1000});
    for (const bool isConnecting : {false, true}) {
        driver.Run("video ready");
        Global::StartUp().IsUIConnectingShowing = isConnecting;
        AskForVideo();
        // The game is still paused at 39.5 s and resumes by 40.5 s, unless the connecting flag is
        // set. The window is told nothing either way.
        driver.Wait(39.5f);
        EXPECT_TRUE(IsPaused());
        driver.Wait(1);
        EXPECT_EQ(IsPaused(), isConnecting);
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AdvertisementTest, AtTheDailyCapNothingIsPausedOrCalled) {
    Launch();
    const int cap = Global::ConfigManager()->GlobalConfig().GetIntValue(game::GlobalRow::DAILY_MAX_AD_COUNT);
    // Starting at 1 leaves the count one short of the cap: with a cap of 3 it adds 2, and the
    // video watched next is the third. That last one still pays.
    for (int i = 1; i < cap; ++i) Data().IncreaseWatchVideoTime();
    AskForVideo();
    // A new video is made ready first, so the refusal below comes from the cap and not from an
    // empty placement.
    driver.Run("video watch\nvideo ready");
    EXPECT_THAT(TakeHeard(), ElementsAre("Reward", "AllDone"));

    AskForVideo();
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(NoticeShows(DAILY_CAP_TEXT));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AdvertisementTest, AnInterstitialIsSkippedUnlessDueAndReportsBeforeItIsClosed) {
    Launch();
    // Gives the advertisements time to load, so the skip is due to the cooldown. A skipped
    // interstitial still reports Reward and AllDone, but shows no card and is not counted.
    driver.Wait(6);
    AskForInterstitial();
    EXPECT_THAT(TakeHeard(), ElementsAre("Reward", "AllDone"));
    EXPECT_EQ(drive::FindVisible("ad_card"), nullptr);
    EXPECT_EQ(Data().DailyWatchVideoTime(), 0);

    AllowInterstitials();
    AskForInterstitial();
    // Both results arrive while the card is still open and the game is not paused, unlike with a
    // video. The last script proves that the card was there by closing it.
    EXPECT_THAT(heard, ElementsAre("Reward", "AllDone"));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Data().DailyWatchVideoTime(), 1);
    EXPECT_FALSE(Data().CanShowSlashAds());
    EXPECT_FALSE(Services().IsRewardAdLoaded(AdsPosType::Pos1));
    EXPECT_TRUE(Services().IsRewardAdLoaded(AdsPosType::Pos0));
    EXPECT_THAT(analytics->events, Contains("advertise advertise_ads=FullScreen_GameOver"));
    driver.Run("expect ad_card/btn_done Continue\nvideo watch\ngone ad_card 0");
}

TEST_F(AdvertisementTest, TheDeveloperSwitchCountsOnlyInADevelopersBuild) {
    Launch();
    // Without enableGM the switch has no effect: the ordinary card opens, and closing it early is
    // an Error.
    Services().CloseAd = true;
    AskForVideo();
    driver.Run("video close");
    EXPECT_THAT(TakeHeard(), ElementsAre("Error", "AllDone"));

    // Now both requests are answered at once without a card. The final count of 1 shows that just
    // one of the two was counted.
    framework::Setting::Override("enableGM", "true");
    AskForVideo();
    EXPECT_THAT(TakeHeard(), ElementsAre("Show", "Reward", "AllDone"));
    AllowInterstitials();
    AskForInterstitial();
    EXPECT_THAT(heard, ElementsAre("Reward", "AllDone"));
    EXPECT_EQ(Data().DailyWatchVideoTime(), 1);
    EXPECT_FALSE(IsPaused());
}

}  // namespace
}  // namespace test
