/*
 * Leads one long session through the game's windows and inspects the texts in each. Check examines
 * a settled window, while CheckNewWindows runs after each tick and catches a window on its first
 * one. Open and ShowHome bring up windows that need no play to reach them; the rest are reached by
 * taps, a short match and a chapter. The steps build on each other, because the profile, the log
 * and the screen left by one are the starting point of the next. The same session is repeated for
 * each Screen value.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "arena/match/match_manager.h"
#include "arena/windows/ui_game_revive.h"
#include "config/constants/define_guide_step.h"
#include "config/constants/define_ui_name.h"
#include "core/windows/ui_loading.h"
#include "core/windows/windows.h"
#include "data/info/game_data_info.h"
#include "drive/bots/arena_bot.h"
#include "drive/bots/chapter_bot.h"
#include "drive/paths.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "forge_merge/pop_up_info.h"
#include "forge_merge/pop_ups/ui_off_line_note.h"
#include "framework/windows/ui_manager.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using Name = DefineUIName;
using Param = framework::UIParam;
using Step = DefineGuideStep;

struct Screen {
    const char* language;
    int width;
    int height;
};

// Gives "en_540x960" for the first screen. The result also serves as a test name, where GoogleTest
// takes only letters, digits and underscores.
std::string Describe(const Screen& screen) {
    return fmt::format("{}_{}x{}", screen.language, screen.width, screen.height);
}

// What the game logs when a window lacks what its code looks for.
constexpr std::string_view LOOKUP_FAILURES[] = {"FindChild failed", "there is no sprite", "Load resource failed",
                                                "the param is not match"};

bool IsChineseCharacter(char32_t character) {
    // The range is half open and takes in the ideographs together with East Asian punctuation and
    // kana. U+4E2D falls inside it, while the "×" of a speed label, U+00D7, does not.
    return character >= 0x2E80 && character < 0xA000;
}

// Every window of the game, opened the way the game opens it, with the game's own tables, on each screen shape and in
// each language. Set ANVIL_WINDOW_PICTURES to a folder to keep a picture of each as well.
class EveryWindowTest : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    // The options have to be in place before the test body calls driver.Start(), and the hook too,
    // so that no window's first tick is missed.
    EveryWindowTest() {
        driver.options.language = GetParam().language;
        driver.options.width = GetParam().width;
        driver.options.height = GetParam().height;
        driver.afterTick = [this] { CheckNewWindows(); };
    }

    // A window that sets a text a tick late shows it empty in its first picture, whichever way it was opened.
    void CheckNewWindows() {
        const framework::UIManager* windows = Global::UIManager();
        // Ticks also pass before the game has created its window manager.
        if (!windows) return;
        for (const std::string& name : windows->ShownNames()) {
            const framework::UIBaseWindow* window = windows->GetUIBaseWindow(name);
            // The id belongs to the window object and not to its name, so a window that is created
            // anew is examined again. A name without a window yet is skipped before the insert and
            // gets another try on the next tick.
            if (!window || !_seenWindows.insert(Handle<const framework::UIBaseWindow>(window).Id()).second) continue;
            for (const Text* text : window->GetNode().GetAllInChildren<Text>()) {
                if (!drive::IsVisible(text->GetNode())) continue;
                const std::string shown = text->ShownText();
                const std::string where =
                    fmt::format("{} \"{}\", on the window's first tick", text->GetNode().Path(), shown);
                EXPECT_NE(shown, "") << where << " is empty";
                // A brace left in the text means that a placeholder such as "{0}" was never
                // replaced.
                EXPECT_EQ(shown.find('{'), std::string::npos) << where << " is not filled in";
            }
        }
    }

    // What a player would call wrong with the texts of the window that is named so, and with its lookups.
    void Check(std::string_view window, std::string_view picture = {}) {
        // Call this once the window has settled, since texts that are hidden at this moment are
        // passed over.
        const Node& root = drive::Require(window);
        const bool english = std::string_view(GetParam().language) == "en";
        for (const Text* text : root.GetAllInChildren<Text>()) {
            if (!drive::IsVisible(text->GetNode())) continue;
            const std::string where = fmt::format("{} \"{}\"", text->GetNode().Path(), text->ShownText());
            const std::string shown = text->ShownText();
            EXPECT_FALSE(text->Overflows()) << where << " overflows";
            EXPECT_NE(shown, "") << where << " is empty";
            EXPECT_EQ(text->MissingCharacters(), "") << where << " lacks glyphs";
            EXPECT_EQ(shown.find('{'), std::string::npos) << where << " is not filled in";
            // Checked in this direction only: Latin letters in a Chinese text are not reported.
            if (english) {
                // The range test needs whole code points; single UTF-8 bytes would never fall
                // within it.
                const std::u32string characters = DecodeUtf8(shown);
                EXPECT_TRUE(std::ranges::none_of(characters, IsChineseCharacter)) << where << " is not translated";
            }
        }
        for (const std::string& error : log.Errors()) {
            // Other errors are passed over here, since only failed lookups tell something about a
            // window.
            const bool isAboutTheWindow = std::ranges::any_of(
                LOOKUP_FAILURES, [&](std::string_view failure) { return error.find(failure) != std::string::npos; });
            if (isAboutTheWindow) ADD_FAILURE() << window << ": " << error;
        }
        // Clearing keeps a failure from being reported again for the next window. When several
        // windows are checked in a row, a failure is therefore put down to the first of them.
        log.Clear();
        if (const char* folder = std::getenv("ANVIL_WINDOW_PICTURES")) {
            // A window that is checked in several states needs a name for each, or a later picture
            // would overwrite an earlier one: "home_new" becomes home_new_en_540x960.png.
            const std::string name = picture.empty() ? std::string(window) : std::string(picture);
            driver.Run(fmt::format("shot {}/{}_{}.png", folder, name, Describe(GetParam())));
        }
    }

    // From inside a tick, after the updates, as a merge or the end of a routine opens a window.
    void Open(const char* path, std::string_view window, framework::OptionalParam param = {},
              std::string_view picture = {}) {
        // The parameters are moved into the closure because the call runs on a later tick, during
        // the wait below.
        DelayedCall(0, [path, param = std::move(param)] { Windows::Show(path, param); });
        driver.Until(window, 5);
        // Leaves time for opening movements, so that Check sees the texts at their final place and
        // size.
        driver.Wait(1);
        Check(window, picture);
        Windows::Hide(path);
        // Lets the hiding take effect before the next window is opened.
        driver.Tick();
    }

    // Ids of the windows whose first tick has been examined, kept for the whole session.
    std::set<uint64_t> _seenWindows;

    // The home screen changes with the number of matches played. It is closed first and the count
    // is set before it is shown, so that it opens on the new number.
    void ShowHome(int matches) {
        Windows::CloseAllButNotices();
        driver.Tick();
        Data().DataInfo()->matchCount = matches;
        Windows::Show(Name::UI_GAME_START);
        driver.Until("ui_game_start", 1);
        driver.Wait(1);
    }
};

TEST_P(EveryWindowTest, ShowsEveryTextWholeAndInItsLanguage) {
    driver.Start();
    // The consent comes before everything else, so it is checked before EnterGame goes past it.
    driver.Until("PrivacyCanvas/PrivacyPolicy/Btn_agree", 5);
    driver.Wait(1);
    Check("PrivacyCanvas", "privacy");
    driver.EnterGame();
    driver.Wait(1);
    Check("ui_game_start", "home_new");

    GameDataInfo& info = *Data().DataInfo();
    info.v7_sevenDayCount = 7;
    // GS_SCENE_SELECT is left out on purpose: it is the one step that still brings up the guide at
    // six matches, and it is marked as done once that has been checked.
    for (int step : {Step::GS_UNLOCK_SKIN_SELECT, Step::GS_UNLOCK_SKIN_BUY, Step::GS_UNLOCK_SKIN_SPEEDUP,
                     Step::GS_UNLOCK_SKIN_EGG, Step::GS_WEAPON_SELECT, Step::GS_WEAPON_BUY, Step::GS_WEAPON_SPEEDUP,
                     Step::GS_WEAPON_EGG, Step::GS_RPG_BATTLE, Step::GS_UPGRADE_SKILL}) {
        Data().SetStepDone(step);
    }
    ShowHome(1);
    Check("ui_game_start", "home_one_match");
    ShowHome(6);
    driver.Until("ui_game_guide/txt_tips", 10);
    Check("ui_game_guide", "guide");
    Data().SetStepDone(Step::GS_SCENE_SELECT);
    info.CheckUnlockedBuffs();
    // With the last guide step done and twenty matches played, the home screen appears in its late
    // state.
    ShowHome(20);
    Check("ui_game_start", "home_late");

    Open(Name::UI_GAME_SETTING, "ui_game_settings");
    Open(Name::UI_SELECT_BATTLE, "ui_select_battle", Param::Require("focusIndex", 0));
    Open(Name::UI_SELECT_CHAPTER, "ui_select_chapter", Param::Require("focusIndex", Data().CurChapter()));
    Open(Name::UI_RPG_UPGRADESKILL, "ui_rpg_upgradeskill");
    // The board and the forge take the whole screen; the board's boost is on offer from the start.
    for (const char* stage : {"ui_unlock_skin", "ui_forg_weapon"}) {
        // Cutting the first three characters turns "ui_unlock_skin" into "btn_unlock_skin", the
        // button on the home screen that leads there.
        driver.Tap(fmt::format("ui_game_start/bottom_panel/btn_{}", std::string_view(stage).substr(3)));
        driver.Until(stage, 5);
        driver.Wait(1);
        Check(stage);
        // The string_view makes this a comparison of the characters; two plain pointers would be
        // compared by address.
        if (stage == std::string_view("ui_unlock_skin")) {
            driver.Tap("ui_unlock_skin/top_panel/panel_speedUp/btn_speedUp");
            driver.Until("ui_buff_popup/img_bg/img_dialog/btn_close", 5);
            driver.Wait(0.5f);
            Check("ui_buff_popup");
            driver.Tap("ui_buff_popup/img_bg/img_dialog/btn_close");
            // The popup has to be gone before the back button beneath it is tapped.
            driver.Run("gone ui_buff_popup 2");
        }
        driver.Tap(fmt::format("{}/**/btn_back", stage));
        // Each round has to end on the home screen, because the next one starts from a button
        // there.
        driver.Until("ui_game_start", 5);
        driver.Wait(1);
    }
    Open(Name::UI_OFFLINE_NOTE, "ui_offline_note", Param::Require("outputType", UIOffLineNote::OFFLINE));
    for (const int display : {PopUpInfo::SKIN, PopUpInfo::WEAPON}) {
        // The same window is opened for a character and for a blade, hence the two picture names.
        Open(Name::UI_UNLOCK_POPUP, "ui_unlock_popup",
             Param::Require("view", Name::UI_GAME_START, "id", 2, "displayType", display),
             display == PopUpInfo::SKIN ? "unlock_character" : "unlock_blade");
    }
    // Lowered for the sign-in window only and put back afterwards, so the later steps find the
    // profile as it was set up at the start.
    info.v7_sevenDayCount = 2;
    Open(Name::UI_SEVEN_DAY, "ui_sevenday");
    info.v7_sevenDayCount = 7;
    Open(Name::UI_LOADING, "ui_loading", Param::Require("type", UILoading::TYPE_NORMAL));
    Open(Name::UI_CONNECTING, "ui_connecting", Param::Require("type", 1));
    // The chapters are still locked, and say so.
    driver.Tap("ui_game_start/bottom_panel/btn_rpg_battle");
    // This notice is not opened directly: it is the game's answer to the tap on the chapter
    // button.
    driver.Until("ui_game_notice/notice_panel/txt_note", 5);
    Check("ui_game_notice");

    Windows::CloseAllButNotices();
    Windows::Show(Name::UI_GAME_GACHA);
    driver.Until("gacha_panel/btn_gacha", 10);
    driver.Wait(0.4f);
    Check("ui_game_gacha");
    driver.Tap("ui_game_gacha/gacha_panel/btn_close");
    // Closing the gacha leads back to the home screen, where the start button for the match is.
    driver.Until("ui_game_start", 10);
    driver.Wait(1);

    // A match, from the start button to the result.
    driver.Tap("ui_game_start/bottom_panel_2/btn_start");
    driver.Until("ui_game_prepare/txt_time", 10);
    driver.Wait(0.5f);
    Check("ui_game_prepare");
    driver.Until("ui_game_info", 10);
    driver.Run("buff 6");
    driver.Wait(1);
    // These windows are on screen together during a match, so one wait serves all four.
    for (const char* window : {"ui_game_info", "ui_game_buffs", "ui_player_info", "ui_joystick"}) Check(window);
    // Named by its type so that the parameter holds an Answer and not the lambda's own closure
    // type. It ignores the reply, so the match goes on whatever is tapped.
    const UIGameRevive::Answer answer = [](bool) {};
    Windows::Show(Name::UI_GAME_REVIVE, Param::Require("dead", answer));
    driver.Until("ui_game_revive/root/btn_cancel", 5);
    driver.Wait(1);
    Check("ui_game_revive");
    // The video has to be ready before the tap, or there would be no card to look at.
    driver.Run("video ready\ntap ui_game_revive/root/btn_ad_revive");
    driver.Until("ad_card", 5);
    driver.Wait(0.5f);
    Check("ad_card");
    // The card is closed without being watched, as only its texts matter here.
    driver.Run("video close");
    // A long blade puts the player first, for the offer of a triple reward.
    driver.Run("blade 60");
    drive::ArenaBot(driver).Play(3);
    // Ends the match directly after a short stretch of play, which spares the test from playing it
    // out.
    Global::MatchManager()->GameOver();
    driver.Until("ui_game_over/root/btn_normal_gold", 10);
    driver.Wait(1);
    Check("ui_game_over");
    // Shows that the match was won as planned; otherwise the window would have been checked
    // without its third button.
    EXPECT_TRUE(drive::FindVisible("ui_game_over/root/btn_tribble_gold"));
    // Takes the plain reward, which needs no video.
    driver.Tap("ui_game_over/root/btn_normal_gold");
    driver.Until("ui_game_start", 10);
    driver.Wait(1);

    // A chapter, from the fly-over to the first skill, and its two results.
    drive::ChapterBot bot(driver);
    // The team is raised before the battle is entered, so that the chapter starts with it.
    drive::ChapterBot::RaiseTeam(12, 6);
    bot.Enter(1006);
    driver.Until("ui_battle_smart/panel_root/btn_cancel", 20);
    driver.Wait(0.5f);
    Check("ui_battle_smart");
    // With the offer turned down, the fight is left to the bot's own steps.
    driver.Tap("ui_battle_smart/panel_root/btn_cancel");
    driver.Until("ui_battle_main/**/btn_attack", 5);
    driver.Wait(3);
    for (const char* window : {"ui_battle_main", "ui_battle_dynamic", "ui_hpbar", "ui_damage"}) Check(window);
    // The condition also drives the fight: each call that finds no skill window lets the bot take
    // one step. Looking first matters, since a further step could answer the choice before it has
    // been checked.
    ASSERT_TRUE(driver.WaitFor(
        [&] {
            if (Windows::IsShowing(Name::UI_RPG_GETSKILL)) return true;
            bot.Step();
            return false;
        },
        120));
    driver.Until("ui_rpg_getskill/wnd_getPopup/pivotLeft/itemCell", 5);
    driver.Wait(1);
    Check("ui_rpg_getskill");
    while (Windows::IsShowing(Name::UI_RPG_GETSKILL)) bot.Step();
    // Reached only after the bot has answered all open skill choices, as the choice window would
    // be in the way of the button.
    driver.Tap("ui_battle_main/top_right_panel/btn_pause");
    driver.Until("ui_rpg_pause", 5);
    driver.Wait(0.5f);
    Check("ui_rpg_pause");
    driver.Tap("ui_rpg_pause/**/btn_continue");
    // The pause window has to be away before the result windows are opened over the battle.
    driver.Run("gone ui_rpg_pause 2");
    for (const bool win : {true, false}) {
        // Both results are shown with made-up numbers, mission 2 of 5 in chapter 1006, so neither
        // has to be fought for.
        Windows::Show(Name::UI_CHAPTER_OVER, Param::Require("win", win, "chapterId", 1006, "curMission", 2,
                                                            "totalMission", 5, "isFirst", true));
        driver.Until("ui_chapter_over/**/btn_get", 5);
        driver.Wait(0.5f);
        Check("ui_chapter_over", win ? "chapter_won" : "chapter_lost");
        Windows::Hide(Name::UI_CHAPTER_OVER);
        // Without this tick the second result could be asked for while the first is still being
        // hidden.
        driver.Tick();
    }
}

// Replaces GoogleTest's running numbers, so a failed case names its language and size.
const auto NAME = [](const testing::TestParamInfo<Screen>& info) { return Describe(info.param); };

// The usual screen shape, once in each language. Each value runs the complete session from a fresh
// start.
INSTANTIATE_TEST_SUITE_P(Languages, EveryWindowTest, testing::Values(Screen{"en", 540, 960}, Screen{"zh", 540, 960}),
                         NAME);
// The tall and the wide screen, in the release build.
INSTANTIATE_TEST_SUITE_P(LongShapes, EveryWindowTest,
                         testing::Values(Screen{"en", 540, 1170}, Screen{"zh", 540, 1170}, Screen{"en", 720, 960},
                                         Screen{"zh", 720, 960}),
                         NAME);

}  // namespace
}  // namespace test
