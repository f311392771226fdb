/*
 * Lays the tutorial overlay over the settings and uses their controls to tell which taps get
 * through. SetUp opens the settings before the guide begins and then puts the overlay on top.
 * Point names the vibrate button as the target, and TapAt touches places on the screen, whatever
 * lies there.
 */
#include "core/windows/windows.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "framework/windows/ui_manager.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr int STEP = DefineGuideStep::GS_SCENE_SELECT;

// The overlay over the settings, whose controls tell whether a tap came through.
class TutorialOverlayTest : public GameTest {
protected:
    void SetUp() override {
        Enter();
        Global::UIManager()->CloseAll();
        Windows::Show(DefineUIName::UI_GAME_SETTING);
        driver.Wait(0.5f);
        Data().SetCurGuideStep(STEP);
        Data().BeginGuide();
        driver.Until("ui_game_guide", 1).SetAsLastSibling();
    }

    void TapAt(std::string_view path) {
        // Presses a position and not a control, so that the overlay can catch the touch.
        driver.Press(drive::CenterOf(drive::Require(path)) / Vec2(1080, 1920));
        driver.Release();
    }

    static void Point() { Data().DoGuideAction(&drive::Require("btn_vibrate"), "Tap here"); }
};

TEST_F(TutorialOverlayTest, OnlyTheTargetCanBeTappedAndTheHandPointsAtIt) {
    TapAt("btn_vibrate");
    // The guide has begun but names no target yet, so even this button is covered.
    EXPECT_TRUE(Data().OpenVibrate());

    Point();
    TapAt("audio_panel/value");
    TapAt("btn_vibrate");
    EXPECT_EQ(Data().AudioVolume(), 1);
    EXPECT_FALSE(Data().OpenVibrate());
    // The tap passes at once, while the hand takes up to a second to appear.
    EXPECT_FALSE(drive::FindVisible("img_hand"));

    driver.Run("until img_hand 1\nexpect ui_game_guide/txt_tips Tap here");
    const Vec2 target = drive::CenterOf(drive::Require("btn_vibrate"));
    EXPECT_LT(glm::distance(drive::CenterOf(drive::Require("hand_pivot")), target), 1);
    const Vec2 hand = drive::CenterOf(drive::Require("img_hand"));
    EXPECT_TRUE(hand.x > target.x && hand.y > target.y);

    Data().DoGuideAction(nullptr);
    TapAt("btn_vibrate");
    // Without a target the overlay closes again; a tap that came through would have switched
    // vibration back on.
    EXPECT_FALSE(Data().OpenVibrate());
}

TEST_F(TutorialOverlayTest, AnIgnoredStepCountsAsDoneAfterEightSecondsOfGameTime) {
    Point();
    driver.Wait(4);
    // Ten seconds pass with the game's clock stopped and must not count.
    Time::SetScale(0);
    driver.Wait(10);
    Time::SetScale(1);
    driver.Run("wait 2.5\nuntil img_hand 0");
    Point();
    driver.Run("wait 1.2\ngone img_hand 0\ngone ui_game_guide/txt_tips 0");
    // 4 + 2.5 + 1.2 make 7.7 seconds since the first Point. The hand has gone, but the step is
    // still open.
    EXPECT_FALSE(Data().IsStepDone(STEP));

    // Ends by 8.1 seconds, so the second Point has not started the count again.
    driver.Run("gone ui_game_guide 0.4");
    EXPECT_TRUE(Data().SelectSceneClicked());
    EXPECT_FALSE(Data().IsInGuideState());
}

}  // namespace
}  // namespace test
