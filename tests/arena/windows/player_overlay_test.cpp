/*
 * Drives the overlay drawn over a running match and reads back what it shows at the screen's edge
 * and over the characters. A test opens a match, whose robots have lost their agents, and places
 * the characters by hand. It then lets the driver's clock run and looks nodes up by path. Events
 * that would need luck or a real pick-up are sent straight to the window through Windows::Refresh.
 * The time limits matter as much as the texts, since each mark has to go as punctually as it
 * comes.
 */
#include "arena/windows/match_window_test.h"
#include "arena/windows/overlay/ui_player_info.h"
#include "engine/assets/fields.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using framework::UIParam;
using testing::IsEmpty;
using testing::SizeIs;

TEST(PlayerPointerTest, EveryDirectionLiesOnTheEdge) {
    // Angles run clockwise from straight up. Half of 1080 by 1920 is 540 by 960, and the pointer
    // keeps 10 inside that. Along a side the place grows evenly with the angle, not with its
    // tangent: 22.5 is half way to the corner at 45, so x is half of 530, which is 265.
    const std::pair<float, Vec2> cases[] = {
        {0, {0, 950}},  {22.5f, {265, 950}},   {45, {530, 950}},        {-67.5f, {-530, 475}},
        {90, {530, 0}}, {112.5f, {530, -475}}, {-157.5f, {-265, -950}}, {180, {0, -950}},
    };
    for (const auto& [angle, place] : cases) {
        EXPECT_LT(glm::distance(UIPlayerInfo::CalculatePlayerPos(angle, {1080, 1920}), Vec3(place, 0)), 0.01f) << angle;
    }
}

class PlayerOverlayTest : public MatchWindowTest {
protected:
    // Panels that merely share an edge have a common area of no width or height and do not count
    // as overlapping.
    static bool Overlap(const Node& a, const Node& b) {
        const Rect common = Intersection(ScreenRect(*a.Get<RectTransform>()), ScreenRect(*b.Get<RectTransform>()));
        return common.width > 0 && common.height > 0;
    }

    // Reports a hundred kills by the player without looking at the result in between. The tests
    // expect one panel at most afterwards, so repeated reports must not stack up.
    static void BoastUntilItWorks() {
        for (int i = 0; i < 100; ++i)
            Windows::Refresh(DefineUIName::UI_PLAYER_INFO, UIParam::Require("kill", Self().EntityId()));
    }
};

TEST_F(PlayerOverlayTest, APointerFollowsARivalWhoIsOutOfSight) {
    BeginMatch();
    const std::vector<PlayerEntity*> robots = Robots();
    // With the others dead, only these two can ask for a pointer. One is put 30 to the side, out
    // of sight, and the other 8 away, in view, so a single pointer is due.
    for (size_t i = 2; i < robots.size(); ++i) Kill(*robots[i]);
    Self().SetPosition({});
    robots[0]->SetPosition({30, 0, 0});
    robots[1]->SetPosition({0, 0, 8});
    driver.Wait(3);
    ASSERT_THAT(Visible("img_point"), SizeIs(1));
    const Node& pointer = *Visible("img_point")[0];
    EXPECT_LT(glm::distance(pointer.LocalPosition(), Vec3(530, 0, 0)), 5);

    // Within view the rival needs no pointer. The same node is read again below, so it has to
    // outlive being hidden.
    robots[0]->SetPosition({5, 0, 0});
    driver.Run("gone img_point 0.55");
    robots[0]->SetPosition({-30, 0, 0});
    driver.Until("img_point", 0.55f);
    // The pointer slides over from its old place instead of jumping: from 530 to -530 it passes 0
    // about half way, and ten ticks later it has arrived.
    driver.Tick(9);
    EXPECT_NEAR(pointer.LocalPosition().x, 0, 5);
    driver.Tick(10);
    EXPECT_NEAR(pointer.LocalPosition().x, -530, 1);

    Kill(*robots[0]);
    driver.Run("gone img_point 0.55");
}

TEST_F(PlayerOverlayTest, TheLengthGainedRisesForHalfASecondAndIsReused) {
    BeginMatch();
    for (const auto& [big, size] : {std::pair(true, 70), std::pair(false, 45)}) {
        Windows::Refresh(DefineUIName::UI_PLAYER_INFO,
                         UIParam::Require("pick", Self().Position(), "length", 0.426f, "big", big));
        // A wait of 0 means that the text must be there at once, without a tick to spare.
        const Node& pick = driver.Until("txt_pick", 0);
        const float start = pick.LocalPosition().y;
        EXPECT_EQ(Reads("txt_pick"), "+0.43 m");
        EXPECT_EQ(pick.Get<Text>()->FontSize(), size);
        EXPECT_EQ(pick.Get<Text>()->Alpha(), 1);
        driver.Wait(0.4f);
        // A rise of 80 in 0.4 seconds is 200 a second, or 100 over the whole half second.
        EXPECT_NEAR(pick.LocalPosition().y - start, 80, 4);
        driver.Run("gone txt_pick 0.15");
    }
    // FindAll counts hidden nodes too, so this fails if each showing leaves a node of its own
    // behind.
    EXPECT_THAT(drive::FindAll("txt_pick"), SizeIs(2));
}

// Its colour is the player's, which may be the ground's, so its ink must frame it at both sizes, as pools reuse it.
TEST_F(PlayerOverlayTest, TheLengthGainedIsFramedInInkAtEitherSize) {
    BeginMatch();
    // The second big one follows a small one, so a reused node must get back the size and the
    // frame that the small one changed.
    for (const bool big : {true, false, true}) {
        Windows::Refresh(DefineUIName::UI_PLAYER_INFO,
                         UIParam::Require("pick", Self().Position(), "length", 1.0f, "big", big));
        Text& text = *driver.Until("txt_pick", 0).Get<Text>();
        const Value effects = Fields::Write(text);
        const float size = text.FontSize();
        // A sixth of the font size is about 11.7 for the big text at 70 and 7.5 for the small one
        // at 45, so one fixed width chosen for the small text would fail.
        EXPECT_GE(effects["outline"].AsFloat(), size / 6) << size;
        EXPECT_LT(effects["shadow"].AsVec2().y, 0) << size;
        // The brightest channel is the one tested, so the ink has to be dark whatever its hue.
        for (const Color& ink : {text.OutlineColor(), text.ShadowColor()}) {
            EXPECT_LT(std::max({ink.r, ink.g, ink.b}), 0.25f) << size;
        }
        driver.Run("gone txt_pick 0.6");
    }
}

TEST_F(PlayerOverlayTest, TheLabelTellsGuardFromAttackAndComesBackAfterARevive) {
    BeginMatch();
    // Far from the player, so that the label found by path is the player's own.
    for (PlayerEntity* robot : Robots()) robot->SetPosition({30, 0, -38});
    Self().SetPosition({-20, 0, 10});
    driver.Run("wait 2\nexpect txt_defence Guarding\npress 0.5 0.3\nwait 0.5\nexpect txt_defence Hero\nrelease");

    // A copy, not a reference: std::erase moves the list's elements while it compares, and a value
    // living in that list would change under it. The copy also keeps the entity alive while it is
    // off the list.
    const std::shared_ptr<PlayerEntity> self =
        *std::ranges::find_if(Match().alivePlayerEntities, &PlayerEntity::IsSelf);
    std::erase(Match().alivePlayerEntities, self);
    driver.Run("gone txt_defence 0.1");
    Match().OnResumeCallback(true);
    driver.Run("press 0.5 0.3\nwait 2");
    // Exactly one: the label must return, and the one from before the death must not show beside
    // it.
    EXPECT_THAT(Visible("txt_defence"), SizeIs(1));
}

TEST_F(PlayerOverlayTest, ATauntLastsFourSecondsAndSparesNewcomers) {
    BeginMatch(MEADOW);
    BoastUntilItWorks();
    driver.Wait(0.1f);
    EXPECT_THAT(Visible("talk_panel"), IsEmpty());

    Global::UIManager()->CloseAll();
    BeginMatch();
    BoastUntilItWorks();
    // The panel is still up at 3.9 seconds and has to be gone by 4.1, which brackets the four
    // seconds.
    driver.Wait(3.9f);
    EXPECT_THAT(Visible("talk_panel"), SizeIs(1));
    EXPECT_NE(Reads("talk_panel/txt_info"), "");
    driver.Run("gone talk_panel 0.2");
}

TEST_F(PlayerOverlayTest, AnAttackerWithSomeoneInReachTauntsNowAndThen) {
    BeginMatch(SURVIVAL_CANYON);
    Self().SetPosition({});
    Robots()[0]->SetPosition({0, 0, -4});
    Self().SetForward(FORWARD);
    // Nothing reports a kill here, so the taunt must come by itself, and the long limit leaves
    // room for that. Once it has gone, the next may not follow within 4.9 seconds.
    driver.Run("press 0.5 0.3\nuntil talk_panel 200\ngone talk_panel 4.1");
    EXPECT_FALSE(driver.WaitFor([] { return IsVisible("talk_panel"); }, 4.9f));
}

// A rival's label or taunt that would fall under a panel of the match's display is hidden while it would, so that the
// panel reads and no name is left half covered; the player's own label shows wherever it is.
TEST_F(PlayerOverlayTest, NoRivalsMarkLiesUnderAPanelButThePlayersOwnShowsEverywhere) {
    const std::vector<std::string_view> panelPaths = {
        "ui_game_info/right_top_panel/panel_rank_1", "ui_game_info/right_top_panel/panel_rank_2",
        "ui_game_info/right_top_panel/panel_rank_3", "ui_game_info/left_time_panel"};
    // Where a mark that far up the arena from the character would be drawn over the panel's middle.
    const auto standUnder = [](PlayerEntity& robot, std::string_view panel, float distance) {
        const Camera::Ray ray = Camera::Main()->ScreenPointToRay(drive::CenterOf(drive::Require(panel)));
        // Follows the ray down to height 0. The ray points downwards, so the quotient is negative
        // and the subtraction goes forward: from a height of 20 with a direction of -0.8 it is
        // -25, and 25 steps along the ray end at 0.
        const Vec3 ground = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
        // The robot stands back by the distance times its scale, as the mark's distance from a
        // character grows with its size.
        robot.SetPosition(ground - FORWARD * (robot.LocalScale().x * distance));
    };
    for (const auto& [language, width, height] : {std::tuple("zh", 540, 960), std::tuple("en", 720, 960)}) {
        driver.options.language = language;
        driver.options.width = width;
        driver.options.height = height;
        Enter();
        Global::UIManager()->CloseAll();
        BeginMatch();
        const std::vector<PlayerEntity*> robots = Robots();
        Self().SetPosition({});
        // Everyone is parked out of the way first, so that only the robots placed below can put a
        // mark on the screen.
        for (PlayerEntity* robot : robots) robot->SetPosition({30, 0, -38});
        driver.Wait(1.5f);

        standUnder(*robots[0], panelPaths[0], 25);
        standUnder(*robots[1], panelPaths[3], 25);
        // The taunt is drawn further up than a label, hence 38 here and 25 for the two labels.
        standUnder(*robots[2], panelPaths[1], 38);
        robots[3]->SetPosition({-6, 0, 8});
        for (int i = 0; i < 100; ++i)
            Windows::Refresh(DefineUIName::UI_PLAYER_INFO, UIParam::Require("kill", robots[2]->EntityId()));
        // The press makes the player attack, and his label then reads his name, by which it is
        // found below.
        driver.Run("press 0.5 0.3\nwait 0.5");

        std::vector<Node*> panels;
        for (const std::string_view path : panelPaths) panels.push_back(&drive::Require(path));
        std::vector<Node*> marks = Visible("txt_defence");
        std::ranges::copy(Visible("talk_panel"), std::back_inserter(marks));
        for (const Node* mark : marks) {
            for (const Node* panel : panels) EXPECT_FALSE(Overlap(*mark, *panel)) << language << " " << panel->Name();
        }
        const auto own = std::ranges::find_if(
            marks, [](const Node* mark) { return drive::TextOf(*mark) == Self().property.viewName; });
        ASSERT_NE(own, marks.end()) << language;
        // The rival in the open.
        EXPECT_THAT(Visible("txt_defence"), SizeIs(2)) << language;

        // Laid over the player's own label, the clock leaves it be.
        Node& clock = *panels[3];
        clock.SetPosition((*own)->Position());
        // The overlay needs a moment to look at the clock's new place before its choice means
        // anything.
        driver.Wait(0.1f);
        EXPECT_TRUE(drive::IsVisible(**own)) << language;
        // Proves that the clock really covers the label; without it the line above could pass with
        // the two apart.
        EXPECT_TRUE(Overlap(**own, clock)) << language;
        driver.Run("release");
    }
}

}  // namespace
}  // namespace test
