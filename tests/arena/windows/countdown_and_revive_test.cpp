/*
 * Checks the countdown before a match and the offer to revive. The countdown is followed through
 * its shown number, the game clock and the moment at which buffs start. The offer is opened with a
 * callback that collects each answer, so a test can tell no answer from one and from a repeated
 * one.
 */
#include "arena/windows/match_window_test.h"
#include "arena/windows/ui_game_revive.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/slider.h"
#include "support/fakes/sound_recorder.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

using CountdownTest = MatchWindowTest;

TEST_F(CountdownTest, CountsOnGameTimeAndStartsTheBuffsAtOne) {
    const SoundRecorder& sounds = SoundRecorder::Install();
    log.Clear();
    BeginCountdown();
    driver.Run("wait 0.5\nexpect ui_game_prepare/txt_time 3");
    // Waiting goes on at scale 0 while game time stands still, so the number must not change
    // during these five seconds.
    Time::SetScale(0);
    driver.Run("wait 5\nexpect ui_game_prepare/txt_time 3");
    Time::SetScale(1);
    driver.Run("wait 1\nexpect ui_game_prepare/txt_time 2");
    EXPECT_LT(Match().Runtime().startAddBuff, 0);

    ASSERT_TRUE(driver.WaitFor([] { return Reads("ui_game_prepare/txt_time") == "1"; }, 1));
    const float shownAt = Time::Now();
    ASSERT_TRUE(driver.WaitFor([] { return Match().IsStart(); }, 2));
    // The buffs count from the moment the 1 appears, about a second before the match itself
    // starts.
    EXPECT_NEAR(Match().Runtime().startAddBuff, shownAt, 0.02f);
    EXPECT_NEAR(Time::Now() - shownAt, 1, 0.04f);
    EXPECT_FALSE(Windows::IsShowing(DefineUIName::UI_GAME_PREPARE));
    EXPECT_EQ(sounds.Count("countdown"), 3);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

class ReviveTest : public MatchWindowTest {
protected:
    void Offer() {
        answers.clear();
        // The window has to be gone before the answer is given, so whoever receives it may open
        // another.
        const UIGameRevive::Answer answer = [this](bool result) {
            EXPECT_FALSE(Windows::IsShowing(DefineUIName::UI_GAME_REVIVE));
            answers.push_back(result);
        };
        Windows::Show(DefineUIName::UI_GAME_REVIVE, framework::UIParam::Require("dead", answer));
    }

    std::vector<bool> answers;
};

TEST_F(ReviveTest, TheOfferComesLateAndRunsOut) {
    Offer();
    driver.Wait(1.6f);
    EXPECT_FALSE(IsVisible("ui_game_revive/root"));
    // This reaches 3.25 seconds, where half of the progress is left. The answer is still open at
    // 4.55 and must be there by 5.55.
    driver.Wait(1.65f);
    EXPECT_NEAR(drive::Require("btn_ad_revive/progress").Get<Slider>()->GetValue(), 0.5f, 0.03f);
    driver.Wait(1.3f);
    EXPECT_THAT(answers, IsEmpty());
    driver.Wait(1);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(ReviveTest, OnlyAWatchedVideoSaysYes) {
    const std::pair<const char*, bool> cases[] = {
        {"tap btn_ad_revive\nvideo watch", true},
        {"tap btn_ad_revive\nvideo close", false},
        {"tap btn_cancel", false},
    };
    for (const auto& [steps, answer] : cases) {
        driver.Run("video ready");
        Offer();
        driver.Run(steps);
        // Leaves time for a second answer to turn up, which ElementsAre would reject.
        driver.Wait(4);
        EXPECT_THAT(answers, ElementsAre(answer)) << steps;
    }
}

TEST_F(ReviveTest, ARequestThatIsNeverAnsweredWaitsForThePlayer) {
    while (Data().DailyWatchVideoTime() < 1000) Data().IncreaseWatchVideoTime();
    // With the day's count at 1000, tapping the video button brings no answer.
    Offer();
    // Ten seconds is well past the point where an untouched offer runs out, so the tap must have
    // stopped its clock.
    driver.Run("tap btn_ad_revive\nwait 10");
    EXPECT_THAT(answers, IsEmpty());
    driver.Run("tap btn_cancel");
    EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace test
