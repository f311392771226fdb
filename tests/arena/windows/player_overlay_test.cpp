#include "arena/windows/match_window_test.h"
#include "arena/windows/overlay/ui_player_info.h"
#include "engine/ui/text/text.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using framework::UIParam;
using testing::IsEmpty;
using testing::SizeIs;

TEST(PlayerPointerTest, EveryDirectionLiesOnTheEdge) {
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
    static void BoastUntilItWorks() {
        for (int i = 0; i < 100; ++i)
            Windows::Refresh(DefineUIName::UI_PLAYER_INFO, UIParam::Require("kill", Self().EntityId()));
    }
};

TEST_F(PlayerOverlayTest, APointerFollowsARivalWhoIsOutOfSight) {
    BeginMatch();
    const std::vector<PlayerEntity*> robots = Robots();
    for (size_t i = 2; i < robots.size(); ++i) Kill(*robots[i]);
    Self().SetPosition({});
    robots[0]->SetPosition({30, 0, 0});
    robots[1]->SetPosition({0, 0, 8});
    driver.Wait(3);
    ASSERT_THAT(Visible("img_point"), SizeIs(1));
    const Node& pointer = *Visible("img_point")[0];
    EXPECT_LT(glm::distance(pointer.LocalPosition(), Vec3(530, 0, 0)), 5);

    robots[0]->SetPosition({5, 0, 0});
    driver.Run("gone img_point 0.55");
    robots[0]->SetPosition({-30, 0, 0});
    driver.Until("img_point", 0.55f);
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
        const Node& pick = driver.Until("txt_pick", 0);
        const float start = pick.LocalPosition().y;
        EXPECT_EQ(Reads("txt_pick"), "+0.43 m");
        EXPECT_EQ(pick.Get<Text>()->FontSize(), size);
        EXPECT_EQ(pick.Get<Text>()->Alpha(), 1);
        driver.Wait(0.4f);
        EXPECT_NEAR(pick.LocalPosition().y - start, 80, 4);
        driver.Run("gone txt_pick 0.15");
    }
    EXPECT_THAT(drive::FindAll("txt_pick"), SizeIs(2));
}

TEST_F(PlayerOverlayTest, TheLabelTellsGuardFromAttackAndComesBackAfterARevive) {
    BeginMatch();
    for (PlayerEntity* robot : Robots()) robot->SetPosition({30, 0, -38});
    Self().SetPosition({-20, 0, 10});
    driver.Run("wait 2\nexpect txt_defence Guarding\npress 0.5 0.3\nwait 0.5\nexpect txt_defence Hero\nrelease");

    const std::shared_ptr<PlayerEntity> self =
        *std::ranges::find_if(Match().alivePlayerEntities, &PlayerEntity::IsSelf);
    std::erase(Match().alivePlayerEntities, self);
    driver.Run("gone txt_defence 0.1");
    Match().OnResumeCallback(true);
    driver.Run("press 0.5 0.3\nwait 2");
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
    driver.Run("press 0.5 0.3\nuntil talk_panel 200\ngone talk_panel 4.1");
    EXPECT_FALSE(driver.WaitFor([] { return IsVisible("talk_panel"); }, 4.9f));
}

}  // namespace
}  // namespace test
