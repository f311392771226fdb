/*
 * Plays the windows a player meets before the first match and checks what can be seen, read and
 * tapped in them. The tests steer the game with tap scripts and with show, hide and refresh
 * events, then look nodes up by path. Texts are measured in two languages, touches are checked for
 * a panel lying in the way, and the loading window is opened with different parameters. A window
 * has to be opened through its event and given time before its nodes are looked up, because the
 * lookups act on whatever is in the scene at that moment.
 */
#include "config/constants/define_ui_name.h"
#include "core/time/sync_system.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/windows/ui_manager.h"
#include "support/fixtures/game_test.h"

using namespace engine;
using namespace game;
using framework::EUIOption;
using framework::UIParam;

namespace {

class StartUpWindowsTest : public test::GameTest {
protected:
    // Hides the window first, so that one left open by an earlier step is shown afresh with the
    // new parameters. The half second of game time that follows lets it settle before the caller
    // inspects it.
    void Open(std::string_view window, framework::OptionalParam param = {}) {
        Global::UIManager()->SendEvent(EUIOption::Hide, window);
        Global::UIManager()->SendEvent(EUIOption::Show, window, std::move(param));
        driver.Wait(0.5f);
    }

    void RefreshLoading() {
        Global::UIManager()->SendEvent(EUIOption::Refresh, DefineUIName::UI_LOADING,
                                       UIParam::Require("progress", 0.6f, "enterTips", "Marching"));
    }

    // Hidden ones too.
    void ExpectTextsToFit(std::string_view window) {
        for (const Text* text : drive::Require(window).GetAllInChildren<Text>(true)) {
            const std::string where = driver.options.language + " " + text->GetNode().Path();
            EXPECT_FALSE(text->Overflows()) << where;
            EXPECT_EQ(text->MissingCharacters(), "") << where;
        }
    }
};

TEST_F(StartUpWindowsTest, SpeakBothLanguagesAndFit) {
    for (const auto& [language, agree, play] : {std::tuple{"zh", "同意", "开始游戏"}, {"en", "Agree", "PLAY"}}) {
        // Each language gets its own empty profile, so consent given in one round cannot skip the
        // privacy window in the next. The folder is destroyed at the end of the round, which is
        // why the driver is stopped before that.
        const TemporaryFolder profile;
        driver.options.profile = profile.Path();
        driver.options.language = language;
        driver.Run("tap Btn_disagree");
        EXPECT_EQ(driver.Text("Btn_agree"), agree);
        EXPECT_EQ(drive::FindVisible("img_notice") != nullptr, driver.options.language == "zh");
        ExpectTextsToFit("PrivacyCanvas");
        driver.Run("tap Btn_agree\n tap btn_cadpa\n until cadpatf 0\n tap cadpatf/**/btn_close\n gone cadpatf 0");
        EXPECT_EQ(driver.Text("btn_gamestart"), play);
        ExpectTextsToFit("ui_panel_logo");

        Open(DefineUIName::UI_LOADING);
        ExpectTextsToFit("ui_loading");
        Open(DefineUIName::UI_CONNECTING, UIParam::Require("type", ESyncRemoteState::TimeError));
        ExpectTextsToFit("ui_connecting");
        driver.Stop();
    }
}

TEST_F(StartUpWindowsTest, TheLogoPanelKeepsTouchesFromWhatLiesBeneath) {
    driver.Run("tap Btn_agree\n until btn_gamestart");
    Open(DefineUIName::UI_TEST_RECORD);
    const Node& button = drive::Require("ui_test_record/btn_click");
    // Asserted rather than expected, because the next line dereferences the result.
    ASSERT_TRUE(drive::CoverOf(button));
    EXPECT_EQ(drive::CoverOf(button)->Path(), "ui_panel_logo/img_bg");
    // Once the start button has been tapped, the button that was covered a moment ago can take its
    // tap.
    driver.Run("tap btn_gamestart\n tap ui_test_record/btn_click");
}

TEST_F(StartUpWindowsTest, TheLoadingWindowShowsThePanelOfItsType) {
    Enter();
    for (const int type : {0, 1, 2}) {
        Open(DefineUIName::UI_LOADING, UIParam::Require("type", type, "tips", "Guard!"));
        const Image& bar = *drive::Require("ui_loading/progress_bg/value").Get<Image>();
        // The bar has to be empty on each opening, although the round before left it at 0.6.
        EXPECT_EQ(bar.FillAmount(), 0);
        RefreshLoading();
        EXPECT_EQ(bar.FillAmount(), 0.6f);
        // Type 0 shows the normal panel, type 1 the enter panel and type 2 neither. The two texts
        // are looked up in all three rounds, and they stay empty unless the type is 1, even though
        // tips and a progress line are sent every time.
        EXPECT_EQ(drive::FindVisible("ui_loading/panel_normal") != nullptr, type == 0);
        EXPECT_EQ(drive::FindVisible("ui_loading/panel_enter") != nullptr, type == 1);
        EXPECT_EQ(drive::Require("panel_enter/txt_tips").Get<Text>()->GetText(), type == 1 ? "Guard!" : "");
        EXPECT_EQ(drive::Require("panel_enter/txt_progress").Get<Text>()->GetText(), type == 1 ? "Marching" : "");
    }
}

TEST_F(StartUpWindowsTest, TwoTapsWithinFifteenSecondsClearTheScreenForARecording) {
    Enter();
    Open(DefineUIName::UI_TEST_RECORD);
    // This one sorts higher, and the button still comes out on top.
    Open(DefineUIName::UI_LOADING);
    // The second tap comes 15.1 s after the first, too late to pair with it, so it counts as a new
    // first tap. The loading window is therefore still there 14 s later, and the third tap, 14 s
    // after the second, completes the pair.
    driver.Run(
        "tap ui_test_record/btn_click\n wait 15.1\n tap ui_test_record/btn_click\n wait 14\n until ui_loading 0");
    driver.Run("tap ui_test_record/btn_click\n gone ui_loading 0\n gone ui_test_record 0");
}

}  // namespace
