/*
 * Takes the player from the home screen into a battle and back, and checks what each way costs and
 * leaves behind. EnterBattle only starts the loading, so these tests tick or wait before they look
 * at the outcome. Those about the way in call it directly and use Leave or AwaitHome to return;
 * those about pausing start from Open, with the loading already done. The checks after leaving
 * cover windows, time scale, camera and stamina, since the battle changes state that the home
 * screen shares.
 */
#include "battle/battle_fixture.h"
#include "config/chapter/chapter_config.h"
#include "core/world/map_object_manager.h"
#include "drive/paths.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/resource/resource_manager.h"
#include "support/fakes/analytics_recorder.h"
#include "support/fakes/table_rows.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;
using Name = DefineUIName;

using BattleManagerTest = BattleTest;

float CameraTilt() {
    return Camera::Main()->GetNode().EulerAngles().x;
}

TEST_F(BattleManagerTest, TheWayThereCostsOneStaminaAndTheWayBackRestoresTheHomeScreen) {
    const auto analytics = AnalyticsRecorder::Install();
    const int stamina = Data().CurrentStamina();
    // Taken before entering, so that the way back has something to be compared with.
    const float homeTilt = CameraTilt();

    Manager().EnterBattle(CHAPTER, TeamOf(12));
    EXPECT_THAT(analytics->events, ElementsAre("player_rpg_battle_chapter_enter 1010"));
    EXPECT_EQ(Use<Preferences>().GetInt("IS_MATCH_RUN"), 1);
    EXPECT_FALSE(Windows::IsShowing(Name::UI_GAME_START));
    EXPECT_NE(driver.Text("ui_loading/panel_enter/txt_tips"), "");
    std::string assembled;
    // The text goes away with the window, so it is read on every tick and the last reading before
    // the window closes is kept.
    while (Windows::IsShowing(Name::UI_LOADING)) {
        assembled = driver.Text("ui_loading/panel_enter/txt_progress");
        driver.Tick();
    }
    EXPECT_EQ(assembled, "12/12 fighters assembled");
    EXPECT_EQ(Data().CurrentStamina(), stamina - 1);
    EXPECT_EQ(Manager().GetCurrentChapterId(), CHAPTER);
    EXPECT_EQ(Manager().GetOwnedSkills(), nullptr) << "the clock does not run yet";

    // The pause stops the clock, so the scale of 1 expected below shows that leaving sets it
    // running again even when nobody resumed.
    Manager().PauseBattle();
    Leave();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Manager().Battle(), nullptr);
    EXPECT_EQ(Global::MapObjectManager()->GameState(), EGameState::Normal);
    EXPECT_NEAR(CameraTilt(), homeTilt, 0.01);
    EXPECT_THAT(drive::FindAll("BattleCameraTarget"), IsEmpty());
    EXPECT_TRUE(Windows::IsShowing(Name::UI_SELECT_CHAPTER));
    EXPECT_NE(Global::LocalPlayer()->RenderObject(), nullptr);
    // The way home neither charges again nor gives the point back.
    EXPECT_EQ(Data().CurrentStamina(), stamina - 1);
}

TEST_F(BattleManagerTest, AnUnknownChapterChangesNothing) {
    const auto analytics = AnalyticsRecorder::Install();
    const float homeTilt = CameraTilt();
    Manager().EnterBattle(999, TeamOf(1));
    // Loading runs over several ticks, so an immediate check could miss a battle that is about to
    // appear.
    driver.Wait(1);
    EXPECT_EQ(Manager().Battle(), nullptr);
    EXPECT_THAT(analytics->events, IsEmpty());
    EXPECT_EQ(CameraTilt(), homeTilt);
    EXPECT_TRUE(Windows::IsShowing(Name::UI_GAME_START));
}

TEST_F(BattleManagerTest, AChapterThatCannotBeLoadedLeadsHomeAndCostsNothing) {
    // Each chapter breaks at a different step: the first names a missing scene, the second a
    // missing map, and the third a file that is not a map at all.
    EditRows(Tables().ChapterConfig(), [](ChapterConfigItem& row) {
        if (row.id == 1001) row.scenePath = "data/gamescenes/nowhere.scene";
        if (row.id == 1002) row.mapAsssetPath = "data/maps/nothing.bytes";
        if (row.id == 1003) row.mapAsssetPath = "data/configs/globalconfig.bytes";
    });
    const int stamina = Data().CurrentStamina();
    for (const int chapterId : {1001, 1002, 1003}) {
        Manager().EnterBattle(chapterId, TeamOf(2));
        AwaitHome();
        EXPECT_TRUE(log.Contains(fmt::format("Chapter {} cannot be loaded", chapterId)));
        EXPECT_FALSE(Windows::IsShowing(Name::UI_LOADING));
        EXPECT_EQ(Manager().Battle(), nullptr);
        EXPECT_EQ(Data().CurrentStamina(), stamina);
    }
}

TEST_F(BattleManagerTest, TheLoadingWindowStaysUntilASlowMapHasAnswered) {
    Manager().EnterBattle(CHAPTER, TeamOf(2));
    // Only once the battle waits for its map are the resources switched off, so the load hangs at
    // exactly this step and the stage is still None five seconds later.
    Await([] { return Battle().IsWaitingForMap(); });
    framework::resource::ResourceManager::Instance()->SetEnabled(false);
    driver.Wait(5);
    EXPECT_TRUE(Windows::IsShowing(Name::UI_LOADING));
    EXPECT_EQ(Stage(), EBattleState::None);

    framework::resource::ResourceManager::Instance()->SetEnabled(true);
    Await([] { return !Windows::IsShowing(Name::UI_LOADING); }, 1);
    EXPECT_EQ(Stage(), EBattleState::ShowScene) << "the first picture is the fly-over's";
}

TEST_F(BattleManagerTest, LeavingAtAnyMomentOfTheWayInEndsAtHome) {
    // The counts lie close together over the first ticks, where the load goes from step to step,
    // and further apart later on. Leaving must work from each of them.
    for (const int ticks : {0, 2, 4, 5, 6, 7, 8, 10, 60, 200}) {
        Manager().EnterBattle(CHAPTER, TeamOf(3));
        driver.Tick(ticks);
        Leave();
        // Gives a late answer from the abandoned load time to arrive and bring something back.
        driver.Wait(0.5f);
        EXPECT_EQ(Manager().Battle(), nullptr) << ticks;
        EXPECT_FALSE(Windows::IsShowing(Name::UI_LOADING)) << ticks;
        EXPECT_FALSE(Windows::IsShowing(Name::UI_BATTLE_DYNAMIC)) << ticks;
    }
}

TEST_F(BattleManagerTest, APauseStopsTheFightAndTradesTheControlsForItsWindow) {
    AddMission(1);
    Open(2);
    Begin();
    driver.Wait(0.2f);
    Manager().PauseBattle();
    // Pausing twice must not count twice, as the single resume below has to be enough.
    Manager().PauseBattle();
    // Lets the pause take hold before the time and place are read; after that they must not change
    // at all.
    driver.Tick();
    const float time = Battle().Time();
    const Vec3 place = Captain().Position();
    driver.Wait(1);
    EXPECT_EQ(Battle().Time(), time);
    EXPECT_EQ(Captain().Position(), place);
    EXPECT_FALSE(Windows::IsShowing(Name::UI_BATTLE_MAIN));
    EXPECT_TRUE(Windows::IsShowing(Name::UI_RPG_PAUSE));

    Manager().ResumeBattle();
    driver.Wait(0.2f);
    EXPECT_NE(Captain().Position(), place);
    EXPECT_TRUE(Windows::IsShowing(Name::UI_BATTLE_MAIN));
}

TEST_F(BattleManagerTest, ADefeatInTheTickOfAPauseDoesNotLeaveTheResultFrozen) {
    AddMission(1);
    Open(1);
    Manager().PauseBattle();
    Kill(Captain());
    // The result window has to come up although nobody resumes, so the defeat itself must end the
    // standstill.
    driver.Until("ui_chapter_over/panel_root", 3);
}

}  // namespace
}  // namespace test
