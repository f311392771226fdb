/*
 * Moves a simulated finger over the joystick and checks the touch flag and direction that reach
 * the player's input. The pad is opened with either a fixed or a following centre, and where that
 * centre lies is worked out from the direction that a later move yields. The last test checks that
 * the match's other windows leave the touch to the pad.
 */
#include "arena/windows/match_window_test.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using framework::UIParam;

class JoystickTest : public MatchWindowTest {
protected:
    void OpenPad(bool follows) {
        Windows::Show(DefineUIName::UI_JOYSTICK, UIParam::Require("enableFollow", follows));
        driver.Until("ui_joystick", 1);
    }

    // Turns pixels of a 1080 by 1920 screen into fractions, so (540, 960) becomes (0.5, 0.5).
    static Vec2 Pixel(float x, float y) { return {x / 1080, y / 1920}; }

    static void ExpectInput(bool touched, const Vec2& direction) {
        EXPECT_EQ(Self().input.touched, touched);
        EXPECT_LT(glm::distance(Self().input.moveDir, direction), 0.01f);
    }
};

TEST_F(JoystickTest, AFixedCentreHasNoDeadZoneAndStaysWhereTheFingerWentDown) {
    OpenPad(false);
    driver.Press(Pixel(500, 300));
    ExpectInput(true, {0, 0});
    // A single pixel already gives a direction of full length.
    driver.Move(Pixel(501, 300));
    ExpectInput(true, {1, 0});
    driver.Move(Pixel(800, 300));
    driver.Wait(1);
    // Straight up fits a centre still at (500, 300). Had it trailed the finger to the right, the
    // direction would point left.
    driver.Move(Pixel(500, 310));
    ExpectInput(true, {0, 1});
    driver.Release();
    ExpectInput(false, {0, 0});
}

TEST_F(JoystickTest, AFollowingCentreTrailsOnlyAFingerThatIsFarAway) {
    OpenPad(true);
    driver.Press(Pixel(500, 300));
    // At 90 pixels the finger is still near enough, so even after two seconds the centre is where
    // it was pressed.
    driver.Move(Pixel(590, 300));
    driver.Wait(2);
    driver.Move(Pixel(500, 350));
    ExpectInput(true, {0, 1});

    driver.Move(Pixel(800, 300));
    driver.Wait(2);
    ExpectInput(true, {1, 0});
    // Straight up from here means that the centre now has x = 700, having stopped 100 pixels
    // behind the finger at 800.
    driver.Move(Pixel(700, 380));
    ExpectInput(true, {0, 1});
    driver.Release();
    ExpectInput(false, {0, 0});
}

TEST_F(JoystickTest, ALostFocusOrAClosedPadLetsGo) {
    OpenPad(false);
    driver.Run("press 0.5 0.3\nmove 0.6 0.3\naway 1\nwait 0.1");
    ExpectInput(false, {0, 0});

    driver.Run("release\npress 0.5 0.3\nmove 0.6 0.3");
    ExpectInput(true, {1, 0});
    Global::UIManager()->CloseAll();
    // The finger is still down when the pad closes, and its further moves must not steer the
    // player.
    driver.Run("move 0.5 0.5");
    ExpectInput(false, {0, 0});
}

TEST_F(JoystickTest, NoWindowOfTheMatchTakesTheFinger) {
    BeginMatch(MEADOW);
    // The buff, the kill and the wait bring the icon, the kill note and the ranking on screen, so
    // that there is something to test the touch against.
    Self().AddBuffs(1);
    Kill(*Robots()[0], &Self());
    driver.Wait(1.1f);
    for (const char* path : {"left_time_panel", "panel_rank_1", "kill_note_panel", "guide_finger_panel",
                             "guide_notice_panel", "container/item", "txt_defence"}) {
        ASSERT_TRUE(IsVisible(path)) << path;
        EXPECT_EQ(drive::CoverOf(*drive::FindVisible(path)), &drive::Require("ui_joystick")) << path;
    }
}

}  // namespace
}  // namespace test
