/*
 * Drives the developer window, the log console and a few small test scenes, and checks what they
 * do to the running game. The window is worked by clicks at fixed pixel places, so the tests
 * depend on its layout and on whether it is open: TOGGLE opens it and, clicked again, closes it.
 * Its effects are read from the player data, the player's character and the global managers. The
 * window and the console appear only if their setting is switched on before the game starts. The
 * scene tests build small node trees from text instead and let them run.
 */
#include <gmock/gmock.h>

#include "arena/character/player_entity.h"
#include "config/known_row.h"
#include "core/developer/debug_tools.h"
#include "core/developer/test_scenes.h"
#include "core/time/sync_system.h"
#include "drive/paths.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/material.h"
#include "engine/scene/screen.h"
#include "engine/ui/graphics/image.h"
#include "framework/settings/local_storage.h"
#include "platform/sdk_manager.h"
#include "support/fixtures/game_test.h"
#include "support/fixtures/ui_test.h"

using namespace engine;
using namespace game;
using testing::HasSubstr;

namespace {

// In pixels from the top left.
constexpr Vec2 TOGGLE{980, 150};
constexpr Vec2 LONGER{250, 75};
constexpr Vec2 ADD_GOLD{220, 325};
constexpr Vec2 ADD_STARS{420, 325};
constexpr Vec2 GAME_OVER{115, 425};
constexpr Vec2 EXIT_BATTLE{250, 425};
constexpr Vec2 NO_ADS{365, 425};
constexpr Vec2 CHAPTERS{475, 425};
constexpr Vec2 NEW_BLADE{885, 425};
constexpr Vec2 ALL_BLADES{80, 525};
constexpr Vec2 ALL_HEROES{240, 525};
constexpr Vec2 TIME_CHECK_OFF{400, 525};
constexpr Vec2 RESET_GACHA{565, 525};

class DeveloperToolsTest : public test::GameTest {
protected:
    // Press takes fractions of the screen counted from the bottom, while the places are pixels
    // from the top, hence the division and the flip. On a screen 1000 pixels high, y 150 becomes 1
    // - 0.15 = 0.85. The ticks on both sides of the release give the game frames in which to see
    // the press and then to act on it.
    void Click(const Vec2& place) {
        driver.Press({place.x / Screen::Size().x, 1 - place.y / Screen::Size().y});
        driver.Tick(2);
        driver.Release();
        driver.Tick(3);
    }
};

TEST_F(DeveloperToolsTest, NothingOfThemShowsAsShipped) {
    Enter();
    // AnyCovers gets pixels from the bottom here, so y is flipped but not divided.
    EXPECT_FALSE(GuiComponent::AnyCovers({TOGGLE.x, Screen::Size().y - TOGGLE.y}));
    EXPECT_TRUE(drive::FindAll("ingame_debug_console").empty());
}

TEST_F(DeveloperToolsTest, TheWindowEditsThePlayerDataOnceThereIsAny) {
    driver.options.settings["enableGM"] = "true";
    driver.Run("until Btn_agree");
    // At the consent screen there is no player data yet, and the same buttons must do no harm. The
    // second TOGGLE closes the window again, so that the first click after entering the game opens
    // it.
    for (const Vec2& place : {TOGGLE, LONGER, ADD_GOLD, ALL_BLADES, TOGGLE}) Click(place);
    driver.EnterGame();

    const auto gold = Data().Gold();
    const float length = PlayerEntity::Self()->NormalWeaponLength();
    for (const Vec2& place : {TOGGLE, LONGER, ADD_GOLD, ALL_BLADES}) Click(place);
    EXPECT_FLOAT_EQ(PlayerEntity::Self()->NormalWeaponLength(), length + 1);
    EXPECT_EQ(Data().Gold() - gold, 999);
    EXPECT_GT(Data().OwnedWeapons().size(), 30u);
}

TEST_F(DeveloperToolsTest, TheWindowOpensWhatIsLockedAndThrowsTheSwitches) {
    driver.options.settings["enableGM"] = "true";
    Enter();
    const int stars = Data().Star();
    const size_t blades = Data().OwnedWeapons().size();
    // This and the next line set the opposite of what the clicks should leave behind; otherwise
    // the checks for 0 and for false could pass without a click having worked.
    Data().SetDailyGachaTime(3);
    SyncSystem::SetOpenServerCheck(true);

    for (const Vec2& place : {TOGGLE, ADD_STARS, NO_ADS, CHAPTERS, NEW_BLADE, TIME_CHECK_OFF, RESET_GACHA})
        Click(place);
    EXPECT_EQ(Data().Star(), stars + 10);
    EXPECT_TRUE(Global::SDKManager()->CloseAd);
    EXPECT_EQ(Data().CurChapter(), KnownRow::LAST_CHAPTER);
    EXPECT_EQ(Data().OwnedWeapons().size(), blades + 1);
    EXPECT_FALSE(SyncSystem::IsOpenServerCheck());
    EXPECT_EQ(Data().DailyGachaTime(), 0);

    // The window is still open from the clicks above, so no TOGGLE comes first. NO_ADS is a
    // switch, and its second click takes back the first.
    for (const Vec2& place : {NO_ADS, ALL_HEROES}) Click(place);
    EXPECT_FALSE(Global::SDKManager()->CloseAd);
    EXPECT_GT(Data().TotalOwnedRoles(), 20);
}

TEST_F(DeveloperToolsTest, TheWindowEndsAChapterAndAMatchAndHarmsNoOtherScreen) {
    driver.options.settings["enableGM"] = "true";
    Enter();
    // Opens the window, presses both ending buttons and closes it again. It is used on the start
    // screen, in a chapter and in an arena match; only the last of these may lead to the game over
    // screen.
    const auto endFights = [this] {
        for (const Vec2& place : {TOGGLE, GAME_OVER, EXIT_BATTLE, TOGGLE}) Click(place);
    };
    endFights();
    driver.Run("wait 3\n until ui_game_start 0\n gone ui_game_over 0\n chapter 1001");
    endFights();
    driver.Run("until ui_game_start 10\n arena 1\n wait 1\n gone ui_game_over 0");
    endFights();
    driver.Until("ui_game_over", 10);
}

TEST_F(DeveloperToolsTest, ANewCharacterComesWithTheNextOne) {
    Enter();
    // An id that is no number unlocks nothing, an empty one still brings two characters, and 20
    // brings itself and one more.
    for (const auto& [id, more] : {std::pair{"five", 0}, {"", 2}, {"20", 2}}) {
        const int owned = Data().TotalOwnedRoles();
        gm::DebugTools::UnlockRole(id);
        EXPECT_EQ(Data().TotalOwnedRoles() - owned, more) << id;
    }
    EXPECT_TRUE(Data().IsRoleUnlocked(20));
}

TEST_F(DeveloperToolsTest, TheConsoleSwitchesTheLogOnAndKeepsItsEnd) {
    driver.options.settings["enableConsole"] = "true";
    Enter();
    driver.Tap("ingame_debug_console/btn_toggle");
    EXPECT_THAT(driver.Text("txt_log"), HasSubstr("analytics: event login"));

    // Twenty lines of over 900 characters make more than 18,000, enough to push the early login
    // line out of the console. The last line must survive, with its colour tag still in the text
    // as written.
    for (int i = 0; i < 20; ++i) LogWarning("{} <color=#FF0000>{}", std::string(900, '.'), i);
    driver.Tick();
    EXPECT_THAT(driver.Text("txt_log"), testing::AllOf(HasSubstr("#FF0000>19\n"), testing::Not(HasSubstr("login"))));
}

using TestScenes = test::UiTest;

TEST_F(TestScenes, AWalkerBecomesAnObstacleAtItsTarget) {
    Node& scene = Build(R"(
children:
  - {name: floor, NavigationMesh: {floors: [{size: [40, 40]}]}}
  - {name: flag, position: [6, 0, 0]}
  - {name: walker, NavigationAgent: {stoppingDistance: 0.5}, NavMeshTest: {target: ../flag}}
)");
    Node& walker = *scene.Find("walker");
    ASSERT_TRUE(RunUntil([&] { return walker.Get<NavigationObstacle>()->IsEnabled(); }));
    // The agent may stop 0.5 short of the flag at x = 6, so a tolerance of 0.6 leaves a little
    // room beyond that.
    EXPECT_NEAR(walker.Position().x, 6, 0.6);
    EXPECT_FALSE(walker.Get<NavigationAgent>()->IsEnabled());
    EXPECT_TRUE(log.Contains("walker find path"));
}

TEST_F(TestScenes, AThrownNodeLandsWhereItsParabolaEnds) {
    Node& scene = Build("{ThrowLineTest: {obj: ball, dir: [2, 0, 0]}, children: [{name: ball}]}");
    // The second throw has to land in the same place, so it may not start from where the first one
    // ended.
    for (int attempt = 0; attempt < 2; ++attempt) {
        scene.Get<gm::ThrowLineTest>()->OnStartClick();
        RunFor(4);
        // std::sin reads its argument as radians: sin(90.0) is about 0.894, which puts the landing
        // near x = 9.12.
        EXPECT_NEAR(scene.Find("ball")->Position().x, 100 * std::sin(90.0) / 9.8, 0.1);
    }
}

TEST_F(TestScenes, TheSmallOnesDoTheirOneThing) {
    Node& scene = Show(R"(
ForPerformaceTest: {length: 1000, passes: 3}
Test: {}
UIPageTest: {}
children: [{name: Image, Image: {sprite: "data/atlas/ui_all.png#icon_coin"}}]
)");
    Tick(2);
    EXPECT_TRUE(log.Contains("for use time ") && log.Contains("pointer use time "));

    using framework::LocalStorage;
    // Saves the record and reads it back, so the checks below see what survived the round trip and
    // not the original object.
    const auto record = LocalStorage::ReadData<gm::SerializeTest>(LocalStorage::SaveData(scene.Get<gm::Test>()->test));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ToString(), "1-1-test-test-test-");
    EXPECT_EQ(record->ss.back(), "test99");

    const Image& icon = *scene.Find("Image")->Get<Image>();
    ASSERT_TRUE(icon.GetMaterial() && icon.GetMaterial()->GetShader());
    EXPECT_EQ(icon.GetMaterial()->MainTexture(), icon.MainTexture());
}

}  // namespace
