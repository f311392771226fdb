/*
 * Works the battle's controls as a player does, with taps, drags and a pause, and reads the
 * outcome from sounds, transparency, texts and the camera. In the tests of the controls, Fight
 * sets up the battle and gives the first order to attack, so that order is already in the counts
 * of sounds. The offer before a battle is tested apart, since there the player's answer to the
 * video has to start the fight.
 */
#include "battle/windows/battle_window_fixture.h"
#include "engine/ui/canvas/canvas.h"
#include "support/fakes/sound_recorder.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

class ControlsTest : public BattleWindowTest {
protected:
    // A chance of 0 keeps the characters silent and one of 2 makes a shout certain. The monster
    // gets a million hit points so that it outlasts the checks, and the recorder is installed
    // before the battle begins so that it hears the first order.
    void Fight(float shoutChance) {
        SetTuning(GlobalRow::BATTLE_TALK_RATE, shoutChance);
        AddMission(1);
        AddMission(1);
        Open(2);
        Monster(0).attribute.attributes[Attribute::Hp] = Monster(0).attribute.attributes[Attribute::HpMax] = 1e6f;
        sounds = &SoundRecorder::Install();
        Begin();
    }

    static float AlphaOf(const std::string& name) { return At<CanvasGroup>("full_panel/" + name).Alpha(); }

    SoundRecorder* sounds = nullptr;
};

TEST_F(ControlsTest, TheFirstAttackIsOrderedOnceAndAnArrowOnlyRestartsToTurnRound) {
    Fight(0);
    const Node& arrow = drive::Require("img_arrow");
    driver.Wait(0.2f);
    EXPECT_EQ(sounds->Count("start3"), 1);
    EXPECT_EQ(driver.Text("txt_cur_mission"), "Mission 1/2");

    const float height = arrow.LocalPosition().y;
    // The order sounds again, but the arrow goes on rising from where it was, as its direction has
    // not changed.
    driver.Tap("btn_attack");
    EXPECT_EQ(sounds->Count("start3"), 2);
    EXPECT_GT(arrow.LocalPosition().y, height);

    driver.Tap("btn_retreat");
    EXPECT_TRUE(Battle().Runtime().isRetreating);
    EXPECT_EQ(sounds->Count("liule"), 1);
    EXPECT_EQ(arrow.LocalScale(), Vec3(1, -1, 1));
    EXPECT_GT(AlphaOf("img_arrow"), 0.8f);
    driver.Wait(0.6f);
    EXPECT_EQ(AlphaOf("img_arrow"), 0);
    // The retreat has run to its end, so this is the lowest point. The attack's arrow ends 600
    // above it.
    const float bottom = arrow.LocalPosition().y;

    driver.Run("tap btn_attack\nwait 0.6");
    EXPECT_FLOAT_EQ(arrow.LocalPosition().y - bottom, 600);
    EXPECT_EQ(AlphaOf("panel_attack") + AlphaOf("panel_retreat"), 0);

    // The orders so far account for the three sounds. This late request to attack must add none,
    // and mission 7 must not reach the text.
    Windows::Refresh(Name::UI_BATTLE_MAIN, Param::Require("curMission", 7, "doAttack", true));
    driver.Tick();
    EXPECT_EQ(driver.Text("txt_cur_mission"), "Mission 1/2");
    EXPECT_EQ(sounds->Count("start3"), 3);
}

TEST_F(ControlsTest, AShoutRunsItsCourseUnlessTheOtherOrderReplacesIt) {
    Fight(2);
    driver.Run("wait 1\ntap btn_attack");
    EXPECT_EQ(AlphaOf("panel_attack"), 1);
    EXPECT_NE(driver.Text("panel_attack"), "");
    driver.Wait(1.3f);
    EXPECT_EQ(AlphaOf("panel_attack"), 0);

    driver.Run("wait 0.2\ntap btn_attack\nwait 0.3");
    EXPECT_EQ(AlphaOf("panel_attack"), 1);
    // Retreat takes the place of a shout that was still at full strength.
    driver.Run("tap btn_retreat\nwait 0.3");
    EXPECT_EQ(AlphaOf("panel_attack"), 0);
    EXPECT_EQ(AlphaOf("panel_retreat"), 1);
}

TEST_F(ControlsTest, ADragCountsInStepsOfAtLeastTenPixels) {
    Fight(0);
    const auto at = [](float pixels) { return Vec2(0.5f, 0.5f + pixels / 1920); };
    driver.Press(at(0));
    // Each move is measured from the last place that counted, not from the last move. At 9 nothing
    // is sent, so 25 counts whole from the start. At 30 it is only 5 further, and going back to 5
    // gives -20 from 25, not -25 from 30.
    const std::pair<float, float> steps[] = {{9, 0}, {25, 25}, {30, 0}, {5, -20}};
    for (const auto& [position, sent] : steps) {
        driver.Move(at(position));
        EXPECT_NEAR(Battle().camera.cameraOperate, sent, 0.01f) << position;
    }
    driver.Release();
    EXPECT_EQ(Battle().camera.cameraOperate, 0);
}

TEST_F(ControlsTest, ThePauseListsEveryPickAndEndsWithItsButtonOrAReturn) {
    Fight(0);
    // A skill picked twice has to appear twice, in the order of the picks.
    Battle().skill.ownSkills = {TEAM_ATTACK, CAPTAIN_ATTACK + 1, TEAM_ATTACK};
    driver.Run("tap btn_pause\nuntil ui_rpg_pause 1");
    std::vector<std::string> listed;
    for (const std::string cell : {"cell_0", "cell_1", "cell_2"}) {
        listed.push_back(driver.Text(cell + "/txt_itemTitle") + ", " + driver.Text(cell + "/txt_level"));
    }
    EXPECT_THAT(listed, ElementsAre("Whetstone, Lv. 1", "Big Swing, Lv. 2", "Whetstone, Lv. 1"));
    driver.Tick(5);
    EXPECT_EQ(At<Image>("cell_0/img_icon").GetSprite(), At<Image>("cell_2/img_icon").GetSprite());
    EXPECT_NE(At<Image>("cell_0/img_icon").GetSprite(), At<Image>("cell_1/img_icon").GetSprite());
    EXPECT_NE(drive::CoverOf(drive::Require("ui_battle_camera_operation")), nullptr);
    EXPECT_EQ(Time::Scale(), 0);

    driver.Run("tap btn_continue\ngone ui_rpg_pause 0.1");
    EXPECT_EQ(Time::Scale(), 1);
    driver.Run("tap btn_pause\nuntil ui_rpg_pause 1\naway 5\ngone ui_rpg_pause 0.1\nuntil btn_attack 1");
    EXPECT_EQ(Time::Scale(), 1);
}

using OfferTest = BattleWindowTest;

TEST_F(OfferTest, OnlyAVideoWatchedToItsEndTurnsTheAutomaticChoiceOn) {
    AddMission(1);
    // The second battle follows one with the choice turned on, so this also shows that it does not
    // carry over. The fight begins either way, with one order to attack.
    for (const bool watches : {true, false}) {
        Open(1);
        EXPECT_THAT(driver.Text("txt_select_desc"), testing::HasSubstr("5 seconds"));
        const SoundRecorder& sounds = SoundRecorder::Install();
        Video("ui_battle_smart/panel_root/btn_ok", watches);
        driver.Run("gone ui_battle_smart 1\nuntil btn_attack 1\nwait 0.2");
        EXPECT_EQ(Manager().IsAutoSelectSkill(), watches);
        EXPECT_EQ(sounds.Count("start3"), 1);
        Leave();
    }
}

}  // namespace
}  // namespace test
