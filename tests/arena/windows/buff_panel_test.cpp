/*
 * Checks the icons of the player's buffs: their flight into fixed slots, the fill that runs down,
 * the glow on renewal and their reuse. Each test begins a match, adds buffs to the player and
 * reads the visible nodes while the driver runs time on. Nodes are held across the waits, so the
 * checks follow one particular icon.
 */
#include "arena/windows/match_window_test.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::SizeIs;

constexpr int SPEED = 1;

class BuffPanelTest : public MatchWindowTest {
protected:
    static std::vector<Node*> Icons() { return Visible("buff_panel/**/item"); }
    static Image& Part(Node& icon, const std::string& name) { return *icon.Find("panel/" + name)->Get<Image>(); }
};

TEST_F(BuffPanelTest, IconsFlyToThePlacesThatTheyThenKeep) {
    BeginMatch();
    for (const int id : {1, 2, 3, 4}) Self().AddBuffs(id);
    driver.Wait(0.2f);
    const std::vector<Node*> icons = Icons();
    ASSERT_THAT(icons, SizeIs(4));

    std::vector<Vec2> lastInFlight(icons.size());
    // The first icon counts as landed once its parent is the container. Until then each poll
    // stores all centres, so lastInFlight ends up with the last positions before landing and a
    // jump on arrival can be seen.
    const auto haveLanded = [&] {
        if (icons[0]->Parent()->Name() == "container") return true;
        std::ranges::transform(icons, lastInFlight.begin(), [](const Node* icon) { return drive::CenterOf(*icon); });
        return false;
    };
    ASSERT_TRUE(driver.WaitFor(haveLanded, 0.4f));
    driver.Tick();
    // Offsets from the first icon: three stand in a row 128 apart, and the fourth begins a new
    // row.
    const Vec2 slots[] = {{0, 0}, {128, 0}, {256, 0}, {0, -128}};
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_LT(glm::distance(drive::CenterOf(*icons[i]), lastInFlight[i]), 3) << i;
        EXPECT_LT(glm::distance(drive::CenterOf(*icons[i]) - drive::CenterOf(*icons[0]), slots[i]), 1) << i;
    }
}

TEST_F(BuffPanelTest, AnIconRunsDownGlowsWhenRenewedAndIsReused) {
    BeginMatch();
    Self().AddBuffs(SPEED);
    driver.Wait(5);
    Node& icon = *Icons().at(0);
    const auto shines = [&] { return Part(icon, "img_icon").GetMaterial()->GetFloat("_Toggle") == 1; };
    EXPECT_NEAR(Part(icon, "img_progress").FillAmount(), 5.0f / 11, 0.02f);
    EXPECT_FALSE(shines());

    Self().AddBuffs(SPEED);
    // The glow lasts about a second: it is still on at 0.9 seconds after the renewal and gone at
    // 1.1.
    driver.Wait(0.9f);
    EXPECT_GT(Part(icon, "img_progress").FillAmount(), 0.9f);
    EXPECT_TRUE(shines());
    EXPECT_TRUE(icon.Find("panel/img_glow")->Child(0).IsActiveInHierarchy());
    driver.Wait(0.2f);
    EXPECT_FALSE(shines());
    EXPECT_THAT(Icons(), SizeIs(1));

    // A buff that comes back while its icon fades gets another.
    ASSERT_TRUE(driver.WaitFor([] { return !Self().GetBuff(SPEED); }, 11));
    Self().AddBuffs(SPEED);
    driver.Wait(0.2f);
    EXPECT_THAT(Icons(), SizeIs(2));
    driver.Wait(0.5f);
    EXPECT_THAT(Icons(), SizeIs(1));

    Self().AddBuffs(2);
    driver.Tick();
    // Changed after the icon exists, so the refresh has to take 2 away and add it again in one
    // call, this time without a progress image.
    Self().GetBuff(2)->existTime = PlayerBuff::UNTIMED;
    Windows::Refresh(DefineUIName::UI_GAME_BUFF,
                     framework::UIParam::Require("removeLst", std::vector{2}, "addLst", std::vector{2, 3, 999}));
    EXPECT_TRUE(icon.IsActiveSelf());
    driver.Wait(1);
    // The player holds buffs 1 and 2, so the ids 3 and 999 in the list must bring no icon.
    ASSERT_THAT(Icons(), SizeIs(2));
    EXPECT_THAT(Visible("buff_panel/**/img_progress"), SizeIs(1));
}

}  // namespace
}  // namespace test
