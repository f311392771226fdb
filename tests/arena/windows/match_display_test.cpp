/*
 * Checks what the match shows while it runs: clock or survivor count, ranking, kill notes, hints
 * for a newcomer and developer switches. The fixture's helpers turn visible nodes into plain
 * strings and hint ids, which the tests compare after steering the match by waiting, killing
 * robots or setting positions and lengths. Some tests also send the info window a message
 * directly, to reach cases that play would hardly produce.
 */
#include "arena/windows/match_window_test.h"
#include "core/developer/gm_data.h"
#include "support/fakes/sound_recorder.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using framework::UIParam;
using testing::ElementsAre;

class MatchDisplayTest : public MatchWindowTest {
protected:
    // Joins the two text parts of a panel. The separator belongs to the texts, so the same helper
    // reads both 1:05 and a survivor count, and a hidden panel gives an empty string.
    static std::string Clock(const std::string& panel) {
        return Reads(panel + "/txt_time_minute") + Reads(panel + "/txt_time_second");
    }

    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Starts from the visible rank texts and reaches the other cells through their common
        // parent, so hidden rows are left out.
        for (Node* row : Visible("right_top_panel/**/txt_rank")) {
            const auto text = [&](const char* name) { return *drive::TextOf(*row->Parent()->Find(name)); };
            rows.push_back(text("txt_rank") + text("txt_name") + " " + text("txt_length"));
        }
        return rows;
    }

    // The id of the hint on screen, or 0.
    static int Hint() {
        const std::string text = Reads("ui_game_info/**/txt_notice");
        // The screen offers only text, so it is compared with the text of each known id. A hint
        // that is missing from this list reads as 0, the same as no hint.
        for (const int id : {140107, 140108, 140109, 140110, 140111, 140112, 140113, 140114, 140133, 140166}) {
            if (!text.empty() && GameText{id}.Get() == text) return id;
        }
        return 0;
    }

    // The hints, and the pauses between them, over that many seconds.
    std::vector<int> HintsOver(float seconds) {
        std::vector<int> hints;
        // Returning false keeps WaitFor polling for the whole time, which is why a time-out is
        // expected below. An entry is added only on a change, so a hint that stays up for many
        // frames is listed once.
        const auto note = [&] {
            if (hints.empty() || hints.back() != Hint()) hints.push_back(Hint());
            return false;
        };
        EXPECT_FALSE(driver.WaitFor(note, seconds));
        return hints;
    }

    void WaitUntilRemaining(float seconds) {
        ASSERT_TRUE(driver.WaitFor([&] { return Match().RemainTime() < seconds; }));
    }
};

TEST_F(MatchDisplayTest, TheClockMovesToTheMiddleAndEndsTheHints) {
    BeginMatch(MEADOW);
    WaitUntilRemaining(65.5f);
    EXPECT_EQ(Clock("left_time_panel"), "1:05");
    EXPECT_FALSE(IsVisible("img_xx"));
    WaitUntilRemaining(11.5f);
    // Either panel may hold the clock at this moment. Joining both demands that exactly one of
    // them shows it.
    EXPECT_EQ(Clock("left_time_panel") + Clock("middle_time_panel"), "0:11");
    EXPECT_EQ(Hint(), 140107);

    // Installed when 0:11 is already on screen, so sounds from before this point are not counted.
    const SoundRecorder& sounds = SoundRecorder::Install();
    driver.Wait(1);
    EXPECT_EQ(Clock("left_time_panel"), "");
    EXPECT_EQ(Clock("middle_time_panel"), "0:10");
    EXPECT_EQ(Hint(), 0);
    EXPECT_FALSE(IsVisible("guide_finger_panel"));

    // After a time-out the result does not wait.
    WaitUntilRemaining(0.001f);
    driver.Until("ui_game_over/root", 0.2f);
    EXPECT_FALSE(Windows::IsShowing(DefineUIName::UI_GAME_INFO));
    EXPECT_EQ(sounds.Count("lasttime"), 11);
}

TEST_F(MatchDisplayTest, ASurvivalMatchCountsTheLiving) {
    BeginMatch(SURVIVAL_CANYON);
    // The player is not among the robots, hence the one added.
    const size_t total = Robots().size() + 1;
    EXPECT_EQ(Clock("left_time_panel"), fmt::format("{0}/{0}", total));
    Kill(*Robots()[0]);
    driver.Tick();
    EXPECT_EQ(Clock("left_time_panel"), fmt::format("{}/{}", total - 1, total));
    EXPECT_TRUE(IsVisible("img_xx"));
    EXPECT_FALSE(IsVisible("guide_finger_panel"));
}

// Copies count for the boxes, but the counter is of players: the player and the robots still in, out of those who
// began. Nor do copies keep the match going: alone but for them, the player has won.
TEST_F(MatchDisplayTest, TheSurvivalCounterLeavesOutTheCopies) {
    constexpr int TWINS_BUFF = 8;
    BeginMatch(SURVIVAL_CANYON);
    const int total = Manager().GetTotalPlayerCount();
    const std::vector<PlayerEntity*> robots = Robots();
    Self().AddExtraBuff(TWINS_BUFF);
    robots.front()->AddExtraBuff(TWINS_BUFF);
    driver.Tick();
    // Each of the two buffs adds two copies: four more bodies, while the counter below stays at
    // the total.
    ASSERT_EQ(Manager().GetAlivePlayerCount(), total + 4);
    EXPECT_EQ(Clock("left_time_panel"), fmt::format("{0}/{0}", total));

    for (int fighters = total; PlayerEntity * robot : robots) {
        Kill(*robot);
        driver.Tick();
        --fighters;
        EXPECT_EQ(Clock("left_time_panel"), fmt::format("{}/{}", fighters, total));
        // The first robot killed takes its two copies along, so from then on the only extra bodies
        // are the player's two.
        const int bodies = fighters + 2;
        EXPECT_EQ(Manager().GetAlivePlayerCount(), bodies);
        // With a total of 10, six bodies give 5 boxes and five bodies give 10.
        EXPECT_EQ(Match().Runtime().initBoxCount, bodies > total / 2 ? total / 2 : 2 * bodies);
    }
    EXPECT_TRUE(Match().IsGameOver());
}

TEST_F(MatchDisplayTest, TheLeaderboardAddsThePlayersRowAndStopsAtTheDead) {
    BeginMatch();
    const std::vector<PlayerEntity*> robots = Robots();
    for (int i = 0; i < 3; ++i) {
        robots[i]->SetName(std::string(1, static_cast<char>('A' + i)));
        // Lengths of 30, 29 and 28 fix the order, so the player at 20.50 comes fourth and gets a
        // row of his own below the first three.
        robots[i]->SetWeaponLength(static_cast<float>(30 - i));
    }
    Self().SetName("Mossbeard");
    Self().SetWeaponLength(20.5f);
    // The ranking is not redrawn at once, so the wait runs a little over a second.
    driver.Wait(1.1f);
    EXPECT_THAT(Rows(), ElementsAre("1-A 30.00", "2-B 29.00", "3-C 28.00", "4-Mossb... 20.50"));

    Self().SetWeaponLength(28.5f);
    driver.Wait(1.1f);
    // At 28.50 the player is third himself, so the extra row goes away and C drops out.
    EXPECT_THAT(Rows(), ElementsAre("1-A 30.00", "2-B 29.00", "3-Mossb... 28.50"));
    EXPECT_THAT(Visible("img_self"), ElementsAre(&drive::Require("panel_rank_3/img_self")));

    Kill(*robots[1]);
    // A ranking that still names the dead robot second. The rows end there, so even the living
    // player in third place is not shown.
    const std::vector<uint64_t> ranking{robots[0]->EntityId(), robots[1]->EntityId(), Self().EntityId()};
    Windows::Refresh(DefineUIName::UI_GAME_INFO,
                     UIParam::Require("action", EGameInfoAction::RankUpdate, "rankUpdate", ranking));
    EXPECT_THAT(Rows(), ElementsAre("1-A 30.00"));
}

TEST_F(MatchDisplayTest, KillNotesTakeTwoSecondsEachInTheirOrder) {
    BeginMatch();
    const std::vector<PlayerEntity*> robots = Robots();
    const uint64_t self = Self().EntityId();
    // This message has no victim and the next one an unknown victim. Neither may take up a turn,
    // since the first robot's note is expected 0.2 seconds after the kills.
    Windows::Refresh(DefineUIName::UI_GAME_INFO, UIParam::Require("action", EGameInfoAction::Kill, "killer", self));
    Windows::Refresh(DefineUIName::UI_GAME_INFO,
                     UIParam::Require("action", EGameInfoAction::Kill, "killer", self, "deader", uint64_t{99999}));
    for (int i = 0; i < 3; ++i) {
        robots[i]->SetName(fmt::format("<color=#FF0000>{}</color>", i));
        Kill(*robots[i], &Self());
    }
    for (int i = 0; i < 3; ++i) {
        // Each round lasts 0.2 + 1.6 + 0.2 = 2 seconds and looks at the note near its start and
        // near its end, so a drift in the timing shows up in a later round.
        driver.Wait(0.2f);
        EXPECT_EQ(Reads("txt_killer"), Self().Name());
        EXPECT_EQ(Reads("txt_deader"), robots[i]->Name());
        driver.Wait(1.6f);
        EXPECT_EQ(Reads("txt_deader"), robots[i]->Name());
        driver.Wait(0.2f);
    }
    driver.Run("gone kill_note_panel 0.2");
}

TEST_F(MatchDisplayTest, ANewcomerLearnsToMoveAndIsThenAdvisedWhileAttacking) {
    BeginMatch(MEADOW);
    // Robots and player stand in opposite corners, so that no fight brings up a hint of its own.
    for (PlayerEntity* robot : Robots()) robot->SetPosition({28, 0, 28});
    Self().SetPosition({-20, 0, -20});
    driver.Run("press 0.5 0.3\nwait 6");
    EXPECT_EQ(Hint(), 140107);
    EXPECT_TRUE(IsVisible("guide_finger_panel"));

    // Six seconds of holding the finger down did not end the lesson, but a total move time of 5.1
    // does.
    Self().runtime.totalMoveTime = 5.1f;
    driver.Run("gone guide_finger_panel 0.1");
    EXPECT_THAT(HintsOver(10), ElementsAre(0, 140108, 0, 140109, 0, 140110));
    // Letting go silences the advice. The next press goes on with 140111 instead of starting the
    // series again.
    driver.Run("release\nwait 1.5");
    EXPECT_THAT(HintsOver(5), ElementsAre(0));
    driver.Run("press 0.5 0.3");
    EXPECT_THAT(HintsOver(3), ElementsAre(0, 140111));

    // Behind the player, where the strikes do not land.
    Robots()[0]->SetPosition(Self().Position() - Self().Forward() * 4.0f);
    EXPECT_TRUE(driver.WaitFor([] { return Hint() == 140113; }, 2));
}

TEST_F(MatchDisplayTest, ANewcomerIsWarnedOffTheStrip) {
    OpenArena(MEADOW);
    RemoveAllItems();
    StartQuietMatch();
    Windows::Show(DefineUIName::UI_GAME_INFO);
    Self().runtime.totalMoveTime = 5.1f;
    Self().SetPlayerInput(true, {});
    const auto stepOntoStrip = [] {
        // Repeated at each poll, since the edge and its distance may change while waiting. The
        // normal points inwards, so a negative factor leads out: at a distance of 30 it is -29, 1
        // unit inside the edge.
        Self().SetPosition(Match().GetScaleBackNormal() * (1 - Match().Map().mapRect[Match().Map().scaleIndex]));
        return Hint() == 140114;
    };
    for (PlayerEntity* robot : Robots()) robot->SetPosition({});
    ASSERT_TRUE(driver.WaitFor(stepOntoStrip, 22));
    // Still towards the same edge, but clear of the strip, so the warning has to go.
    Self().SetPosition(Match().GetScaleBackNormal() * -18.0f);
    driver.Wait(0.2f);
    EXPECT_EQ(Hint(), 0);
}

TEST_F(MatchDisplayTest, OnlyADebugBuildShowsTheDeveloperSwitches) {
    BeginMatch();
    EXPECT_FALSE(IsVisible("left_gm_panel"));

    driver.options.settings["enableDebug"] = "true";
    // The match set up before does not know the changed setting, so the set-up runs again with it.
    SetUp();
    BeginMatch();
    // The label names what the next tap will do: it first offers to disable attack movement and,
    // after the tap, to enable it.
    driver.Run("expect btn_enable_move 禁用攻击移动\ntap btn_enable_move\nexpect btn_enable_move 启用攻击移动");
    EXPECT_FALSE(Use<gm::GMData>().enableAttackMove);
    // The other switch must be left as it was.
    EXPECT_TRUE(Use<gm::GMData>().enableCollideTime);
}

}  // namespace
}  // namespace test
