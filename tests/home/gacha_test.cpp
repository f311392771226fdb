/*
 * Plays the gacha from its presenter's acts to the final choice of a character and a blade. The
 * tests make the offer possible with EnterWithGachaOpen, open the window directly or by playing
 * matches, and draw by watching a video. The outcome is then read from the profile and from the
 * nodes on screen. LongGachaTest adds the trial match that follows a draw, and its series leaves
 * each trial running for PlayUntilOffered to end. ExpectBoothGone checks that leaving the gacha
 * removes the presenter's scene.
 */
#include <gmock/gmock.h>

#include <set>

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "config/buffs/buff_group_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"
#include "config/known_row.h"
#include "core/world/map_object_manager.h"
#include "engine/scene/time.h"
#include "home/gacha/duck_master_manager.h"
#include "home/gacha_fixture.h"
#include "support/checks/texts_fit.h"
#include "support/fakes/analytics_recorder.h"
#include "support/fakes/sound_recorder.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

int CountVisible(std::string_view path) {
    return static_cast<int>(std::ranges::count_if(drive::FindAll(path), [](auto* n) { return drive::IsVisible(*n); }));
}

// Adds up the visible images under the three names. The series test compares the sum with the
// number of children of buffs_display, which agrees when each box shows one image.
int CountBoxes() {
    return CountVisible("RawImage_box1") + CountVisible("RawImage_box2") + CountVisible("RawImage_box3");
}

void ExpectBoothGone() {
    EXPECT_EQ(Global::MapObjectManager()->GameState(), EGameState::Normal);
    EXPECT_THAT(drive::FindAll("DuckDynamicRoot"), IsEmpty());
    EXPECT_THAT(drive::FindAll("ui_effect_render_object"), IsEmpty());
}

TEST_F(GachaTest, ThePresenterPerformsOneActThroughAndReportsNothingOnceLeft) {
    EnterWithGachaOpen();
    DuckMasterManager& booth = *Global::DuckMasterManager();
    SoundRecorder& sounds = SoundRecorder::Install();
    std::vector<std::pair<EDuckState, EDuckState>> reports;
    const auto note = [&reports](EDuckState before, EDuckState now) { reports.emplace_back(before, now); };
    // This call comes before any scene is entered and must leave no trace in the first visit,
    // whose reports still have to begin with Enter to Idle.
    booth.StartLottery();

    std::set<int> acts;
    // Up to twelve visits are made to meet two different acts. A visit that brings a known act is
    // left straight away, so entrances that are cut short get mixed in with full ones.
    for (int visit = 0; visit < 12 && acts.size() < 2; ++visit) {
        reports.clear();
        sounds.heard.clear();
        booth.EnterDuckScene(note);
        const int act = booth.Presenter()->duck.animIndex;
        if (acts.insert(act).second) {
            // Waits for the report itself instead of a fixed time, as the acts may differ in
            // length.
            ASSERT_TRUE(driver.WaitFor([&] { return !reports.empty(); }, 10));
            driver.Tick(5);
            EXPECT_EQ(booth.Presenter()->anim.baseLayerStateName, DefineAnimName::Duck_Anims[act][1]);
            booth.StartLottery();
            ASSERT_TRUE(driver.WaitFor([&] { return reports.size() > 1; }, 10));
            driver.Tick(5);
            // There are exactly two reports, one for the end of the entrance and one for the end
            // of the draw. The change from Idle to Lottery that StartLottery brings about isn't
            // reported.
            EXPECT_THAT(reports, ElementsAre(Pair(EDuckState::Enter, EDuckState::Idle),
                                             Pair(EDuckState::Lottery, EDuckState::Fixed)));
            EXPECT_THAT(sounds.heard, ElementsAreArray(DefineAudioName::DUCK_MASTER_AUDIOS[act]));
        }
        booth.ExitDuckScene();
        driver.Tick();
    }
    EXPECT_EQ(acts.size(), 2u);

    reports.clear();
    booth.EnterDuckScene(note);
    driver.Tick(10);
    booth.ExitDuckScene();
    // The scene was left ten ticks after it was entered. These four seconds give a late report
    // from the unfinished entrance time to turn up.
    driver.Wait(4);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(PlayerEntity::Self()->state.curState, EPlayerState::Show);
    ExpectBoothGone();
}

TEST_F(GachaTest, OnlyAWatchedVideoDrawsAndOnlyTurningTheOfferDownPutsOffTheNext) {
    EnterWithGachaOpen();
    const auto analytics = AnalyticsRecorder::Install();
    // Counts by really adding matches to the profile, so the offer is due when it returns. The
    // next count therefore measures only the wait set by whatever happened in between; it is 0 if
    // nothing put the offer off.
    const auto matchesToNextOffer = [] {
        int matches = 0;
        for (; !Data().CanShowGachaInGameOver(); ++matches) Data().AddMatchTime(1, true);
        return matches;
    };
    Data().ResetGachaCD();
    const int usualWait = matchesToNextOffer();

    OpenGacha();
    driver.Run("tap gacha_panel/btn_gacha\nvideo close\nwait 3.1\nexpect btn_gacha/txt_time Draws left today: 5");
    // The closed video must leave the total at 0; the watched one in Draw then moves both the
    // total and the day's count to 1.
    EXPECT_EQ(Data().GachaTotalTime(), 0);
    Draw();
    EXPECT_EQ(Data().GachaTotalTime(), 1);
    EXPECT_EQ(Data().DailyGachaTime(), 1);
    driver.Run("wait 0.5\ntap wnd_gachaPopup/btn_close\nuntil ui_game_start 1");
    ExpectBoothGone();
    EXPECT_EQ(matchesToNextOffer(), usualWait);

    // With the day's draws used up, the button is disabled and the window can only be turned down.
    // That costs one match more than the usual wait, while closing it after a draw, as above,
    // didn't.
    Data().SetDailyGachaTime(Data().DailyGachaTotal());
    OpenGacha();
    EXPECT_FALSE(IsEnabled("btn_gacha"));
    driver.Run("tap gacha_panel/btn_close\nuntil ui_game_start 1");
    EXPECT_EQ(matchesToNextOffer(), usualWait + 1);
    EXPECT_THAT(analytics->events, AllOf(Contains("gacha_close_battle").Times(1), Contains("gacha_close").Times(1)));
}

TEST_F(GachaTest, ADrawThatYieldsNothingLeadsHome) {
    EnterWithGachaOpen();
    OpenGacha();
    // Emptied only once the window is open, so it is the draw itself that finds no blade left. The
    // video was watched, yet neither count may rise.
    Info().v8_lockedGachaWeapons.clear();
    Draw();
    driver.Until("ui_game_start", 1);
    EXPECT_EQ(Data().GachaTotalTime(), 0);
    EXPECT_EQ(Data().DailyGachaTime(), 0);
}

TEST_F(GachaTest, ASeriesWithNoBladeToPickIsDroppedAndLeadsHome) {
    EnterWithGachaOpen();
    // Four entries in each list are what four draws leave behind, so the next video ends the
    // series instead of adding a trial. Both lists have to be emptied even though no choice can be
    // offered.
    Info().v8_gachaSkins.assign(4, Info().v8_lockedGachaSkins.front());
    Info().v8_gachaWeapons.assign(4, 9999);
    OpenGacha();
    Draw();
    driver.Until("ui_game_start", 1);
    ExpectBoothGone();
    EXPECT_THAT(Data().GachaSkins(), IsEmpty());
    EXPECT_THAT(Data().GachaWeapons(), IsEmpty());
}

class LongGachaTest : public GachaTest {
protected:
    void ExpectTrialMatch() {
        driver.Until("ui_game_prepare", 1);
        // The newest draw is at the back of each list, and that is what the player has to wear in
        // the trial.
        EXPECT_EQ(PlayerEntity::Self()->Config()->id, Data().GachaSkins().back());
        EXPECT_EQ(PlayerEntity::Self()->WeaponConfig()->id, Data().GachaWeapons().back());
        ExpectBoothGone();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(driver.WaitFor([] { return Global::MatchManager()->Match()->IsStart(); }, 10));
    }

    // Ends matches early until one of them leads to the gacha.
    void PlayUntilOffered() {
        for (int matches = 0; matches < 10 && !Windows::IsShowing(Name::UI_GAME_GACHA); ++matches) {
            // After a trial the match is already running, so the first round only ends it. The
            // start button is needed just when the home window is showing, as before the first
            // draw.
            if (Windows::IsShowing(Name::UI_GAME_START)) {
                ShowReadyHome();
                driver.Tap("btn_start");
            }
            ASSERT_TRUE(driver.WaitFor([] { return Global::MatchManager()->Match()->IsStart(); }, 10));
            driver.Wait(1);
            Global::MatchManager()->GameOver();
            driver.Run("tap ui_game_over/root/btn_normal_gold\ngone ui_game_over 5\nwait 0.5");
        }
        driver.Run("until gacha_panel/btn_gacha 10\nwait 0.4");
    }
};

TEST_F(LongGachaTest, TheFirstTrialHasItsOwnBuffsAndStartsByItselfAfterAMinute) {
    EnterWithGachaOpen();
    OpenGacha();
    Draw();
    EXPECT_EQ(CountBoxes(), 3);
    driver.Wait(1);
    const auto iconX = [](int i) { return drive::CenterOf(drive::Require("buffs_display").Child(i)).x; };
    EXPECT_LT(iconX(0), iconX(2));
    // With the second waited above, 59 seconds have passed since Draw returned. Nothing is tapped,
    // so the prepare window that ExpectTrialMatch waits for has to come from the countdown.
    driver.Run("wait 58\nexpect txt_goFight Fight! (0s)");
    ExpectTrialMatch();
    for (int buff : Tables().BuffGroupConfig().GetItem(KnownRow::FIRST_GACHA_BUFF_GROUP)->buffID) {
        EXPECT_TRUE(driver.WaitFor([buff] { return PlayerEntity::Self()->GetBuff(buff) != nullptr; }, 30)) << buff;
    }
}

TEST_F(LongGachaTest, TheCountdownAlsoEndsWhenItLandsExactlyOnZero) {
    EnterWithGachaOpen();
    OpenGacha();
    driver.Run("tap gacha_panel/btn_gacha\nvideo watch");
    ASSERT_TRUE(driver.WaitFor([] { return Data().GachaTotalTime() == 1; }, 10));
    // Ticks of one second each, which add up without rounding.
    engine::Time::SetScale(1 / engine::Time::Delta());
    driver.Tick();
    ASSERT_EQ(engine::Time::Delta(), 1);
    // With the tick above this makes 59 seconds, and the window must still be open. The 60th tick
    // brings the countdown to exactly 0, so a check that waited for a value below 0 would close
    // the window one tick late.
    driver.Tick(58);
    EXPECT_TRUE(Windows::IsShowing(Name::UI_GAME_GACHA));
    driver.Tick();
    EXPECT_FALSE(Windows::IsShowing(Name::UI_GAME_GACHA));
}

class LongGachaSeries : public LongGachaTest, public WithParamInterface<const char*> {};

// Runs once for each language, because the texts that must fit differ in length.
TEST_P(LongGachaSeries, FourTrialsAndAFifthVideoEndInACharacterAndABladeForGood) {
    driver.options.language = GetParam();
    EnterWithGachaOpen();
    std::string drawLabel;
    for (int draws = 0; draws < 4; ++draws) {
        PlayUntilOffered();
        // The marks count the draws made before this one, 0 to 3, and the pop-up after the draw
        // shows one more.
        EXPECT_EQ(CountVisible("gacha_panel/**/img_on"), draws);
        drawLabel = driver.Text("btn_gacha/txt_try");
        ExpectTextsFit("ui_game_gacha");
        Draw();
        driver.Wait(1);
        EXPECT_EQ(CountVisible("wnd_gachaPopup/**/img_on"), draws + 1);
        EXPECT_TRUE(Shows("wnd_gachaPopup/txt_desc/RawImage_display"));
        EXPECT_EQ(CountBoxes(), drive::Require("buffs_display").ChildCount());
        ExpectTextsFit("ui_game_gacha");
        driver.Tap("btn_goFight");
        ExpectTrialMatch();
    }
    // Noted now because the lists are emptied at the end. Cell 1 is character 1, and cell 5 is
    // blade 5 - 3 = 2, as the characters fill the first three cells.
    const int skin = Data().GachaSkins()[1];
    const int blade = Data().GachaWeapons()[2];

    PlayUntilOffered();
    EXPECT_NE(driver.Text("btn_gacha/txt_try"), drawLabel);
    ExpectTextsFit("ui_game_gacha");
    Draw();
    ExpectTextsFit("ui_game_gacha");
    EXPECT_EQ(CountVisible("items/itemCell/RawImage"), 6);
    driver.Run("wait 0.3\ntap items/itemCell[0]\ntap items/itemCell[1]");
    // Two characters were tapped, and the second takes the place of the first. The button stays
    // disabled until a blade is chosen too, which leaves 2 cells selected and 6 - 2 = 4 masked.
    EXPECT_FALSE(IsEnabled("btn_select"));
    driver.Tap("items/itemCell[5]");
    EXPECT_EQ(CountVisible("img_select"), 2);
    EXPECT_EQ(CountVisible("img_mask"), 4);
    driver.Tap("btn_select");
    // The character and the blade each come with a pop-up of their own, and both are put to use.
    for (int prize = 0; prize < 2; ++prize) driver.Run("wait 1\ntap ui_unlock_popup/img_bg/btn_use");

    Enter();
    EXPECT_EQ(Data().CurSkinId(), skin);
    EXPECT_EQ(Data().CurWeaponId(), blade);
    EXPECT_THAT(Info().v8_lockedGachaSkins, AllOf(SizeIs(5), Not(Contains(skin))));
    EXPECT_THAT(Info().v8_lockedGachaWeapons, AllOf(SizeIs(5), Not(Contains(blade))));
    EXPECT_THAT(Data().GachaSkins(), IsEmpty());
    EXPECT_THAT(Data().GachaWeapons(), IsEmpty());
    // Five videos were watched but only four count as draws, since the last one paid for the
    // choice.
    EXPECT_EQ(Data().DailyGachaTime(), 4);
}

INSTANTIATE_TEST_SUITE_P(Long, LongGachaSeries, Values("en", "zh"));

}  // namespace
}  // namespace test
