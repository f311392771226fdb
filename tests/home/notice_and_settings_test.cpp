/*
 * Plays the passing notices and the settings window through scripted touches and timed waits. The
 * notice tests post messages and follow which one shows as the seconds go by. The settings tests
 * open the window with Open and work its controls or look at what it offers. Values are read back
 * after a second Enter, so they must have outlived the first run.
 */
#include <gmock/gmock.h>

#include "config/general/channel_config.h"
#include "core/windows/windows.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/slider.h"
#include "framework/windows/ui_manager.h"
#include "platform/sdk_manager.h"
#include "support/fakes/sound_recorder.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

using NoticeTest = GameTest;

TEST_F(NoticeTest, MessagesTakeFiveSecondsEachAndARepeatIsDropped) {
    Enter();
    EXPECT_FALSE(drive::FindVisible("ui_game_notice/notice_panel"));
    for (const char* content : {"one", "two", "one", "two"}) Windows::Notice(content);
    driver.Run("wait 0.1\nexpect txt_note one");
    Windows::Notice("one");
    // At 4.8 seconds the first message still shows, at 5.2 the second, which must be gone by 10.2.
    // The further second would bring up a repeat that had been queued after all.
    driver.Run(
        "wait 4.7\nexpect txt_note one\nwait 0.4\nexpect txt_note two\ngone txt_note 5\nwait 1\ngone txt_note 0");
    // Once a message has gone, the same words count as new and show at once.
    Windows::Notice("two");
    driver.Run("until txt_note 0.1\nexpect txt_note two");
}

TEST_F(NoticeTest, AMessageLiesOverEveryWindowAndLetsTapsThrough) {
    Enter();
    Windows::Show(DefineUIName::UI_GAME_SETTING);
    Node& settings = driver.Until("ui_game_settings");
    // Puts the settings on top first, so the notice has to rise above them by itself.
    settings.SetAsLastSibling();
    Windows::Notice("hello");
    const Node* cover = drive::CoverOf(driver.Until("txt_note"));
    EXPECT_GT(drive::Require("ui_game_notice").SiblingIndex(), settings.SiblingIndex());
    EXPECT_TRUE(cover && cover->IsUnder(settings));
}

class SettingsTest : public GameTest {
protected:
    void Open() {
        Windows::Show(DefineUIName::UI_GAME_SETTING);
        driver.Wait(0.5f);
    }

    static float Shown(const std::string& panel) { return drive::Require(panel + "/value").Get<Slider>()->GetValue(); }
};

TEST_F(SettingsTest, ChangesAreHeardAtOnceAndKeptOverARestart) {
    Enter();
    Global::UIManager()->CloseAll();
    const SoundRecorder& sounds = SoundRecorder::Install();
    Open();
    // Filling the controls from the stored values must not sound like a player's touch.
    EXPECT_THAT(sounds.heard, IsEmpty());
    driver.Run("until btn_vibrate/img_on 0\ntap audio_panel/value\ntap player_panel/value\ntap btn_vibrate");
    const Vec2 track = drive::CenterOf(drive::Require("music_panel/value")) / Vec2(1080, 1920);
    driver.Press(track);
    // The drag ends at the left edge of the screen, beyond the slider, so its value stops at 0.
    driver.Move({0, track.y}, 0.1f);
    driver.Run("release\ntap ui_game_settings/root_panel/btn_back\ngone ui_game_settings 0.1");
    // Four taps and one drag give four sounds, in the order of the touches.
    EXPECT_THAT(sounds.heard, ElementsAre("7", "common2", "click", "click"));

    Enter();
    Open();
    EXPECT_EQ(Shown("music_panel"), 0);
    // The tap hit the middle of the slider, hence one half.
    EXPECT_NEAR(Shown("audio_panel"), 0.5f, 0.01f);
    EXPECT_NEAR(Shown("player_panel"), 0.5f, 0.01f);
    EXPECT_FALSE(Data().OpenVibrate());
    driver.Run("until btn_vibrate/img_off 0");
}

TEST_F(SettingsTest, OnlySomeStoresAllowTheContactLine) {
    for (const auto& [mark, isShown] : {std::pair("Default", false), std::pair("Android_TapTap", true)}) {
        Enter();
        ChannelConfigItem channel;
        channel.channelMark = mark;
        bool isReady = false;
        // The store is known once the callback has run, so the settings are opened after that.
        Global::SDKManager()->InitSdks(&channel, 0, "", [&] { isReady = true; });
        ASSERT_TRUE(driver.WaitFor([&] { return isReady; }, 5));
        Open();
        const engine::Node* line = drive::FindVisible("Bottom_BG/Text");
        EXPECT_EQ(line != nullptr, isShown) << mark;
        if (line) {
            EXPECT_NE(drive::TextOf(*line), "") << mark;
        }
        // Ends the run, so the next store is set up in a fresh one.
        driver.Stop();
    }
}

}  // namespace
}  // namespace test
