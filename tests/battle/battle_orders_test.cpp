/*
 * Gives the team its orders to drop in, attack, retreat and walk to a flag, and checks how the
 * members carry them out together. Most checks compare the states of the whole team in order,
 * captain first, with the dead still in their places. An order sets the members' next states, so a
 * tick or a wait comes before the states are read.
 */
#include <map>

#include "battle/battle_fixture.h"
#include "core/view/entity_render_object.h"
#include "engine/navigation/navigation_agent.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;

class BattleOrdersTest : public BattleTest {
protected:
    static std::vector<State> TeamStates() {
        std::vector<State> states;
        for (const auto& member : Team()) states.push_back(StateOf(*member));
        return states;
    }
};

TEST_F(BattleOrdersTest, TheTeamDropsInOneByOneAndTheFightWaitsForTheLast) {
    AddMission(1);
    Load(TeamOf(20));
    std::map<uint64_t, float> droppedAt;
    Await([&] {
        for (const auto& member : Team()) {
            // A member stays in the air for many ticks, and try_emplace keeps only the time at
            // which it was first seen there.
            if (StateOf(*member) == State::Fly) droppedAt.try_emplace(member->EntityId(), Battle().Time());
        }
        return Stage() == EBattleState::Battle;
    });
    ASSERT_EQ(droppedAt.size(), 20u);
    for (size_t i = 1; i < Team().size(); ++i) {
        // Twenty members make 19 gaps of about 0.11 seconds, so the last drops some 2.1 seconds
        // after the captain.
        EXPECT_THAT(droppedAt[Member(i).EntityId()] - droppedAt[Member(i - 1).EntityId()], FloatNear(0.11f, 0.011f));
        EXPECT_EQ(Member(i).Position().y, 0);
    }
    Await([] { return std::ranges::count(TeamStates(), State::Idle) == 20; }, 10);
    EXPECT_NEAR(Captain().Position().z, missions[0].captainPosition.z, 3);
}

TEST_F(BattleOrdersTest, InARetreatEachMemberFollowsOnceTheCaptainHasPassed) {
    AddMission(1);
    Open(2);
    // Puts the captain well ahead of the member, who has to wait until the captain has come back
    // past.
    Captain().SetPosition({5, 0, 40});
    Manager().Retreat();
    driver.Wait(0.3f);
    // A repeated order must not send the member off early: it is still idle here while the captain
    // runs.
    Manager().Retreat();
    EXPECT_THAT(TeamStates(), ElementsAre(State::Retreat, State::Idle));
    Await([] { return Member(1).IsRetreat(); }, 3);
    // The retreat runs towards zero, so a small positive difference means the captain has only
    // just gone by.
    EXPECT_THAT(Member(1).Position().z - Captain().Position().z, AllOf(Gt(0), Lt(3)));

    Await([] { return Matches(Each(State::Idle))(TeamStates()); }, 5);
    for (const auto& member : Team()) EXPECT_NEAR(member->Position().z, 0, 1);
}

TEST_F(BattleOrdersTest, WithoutACaptainAllRetreatAtOnceAndAnAttackTurnsThemRound) {
    AddMission(1);
    Open(3);
    Kill(Captain());
    Manager().Retreat();
    driver.Tick();
    EXPECT_THAT(TeamStates(), ElementsAre(State::Dead, State::Retreat, State::Retreat));
    Manager().Attack();
    driver.Tick();
    EXPECT_THAT(TeamStates(), ElementsAre(State::Dead, State::FindTarget, State::FindTarget));
}

TEST_F(BattleOrdersTest, AWalkLeavesTheDeadOutOfTheWayAndCannotBeCalledBack) {
    AddMission(1);
    AddMission(1);
    Open(3);
    Kill(Member(1));
    Kill(Monsters());
    // The team is already walking to the next mission, and the order must leave it in Move.
    Manager().Retreat();
    driver.Tick();
    EXPECT_THAT(TeamStates(), ElementsAre(State::Move, State::Dead, State::Move));
    const Node& body = Member(1).RenderObject()->GetNode();
    // Both parts have to be off, since either could still make the walkers go round the body.
    EXPECT_FALSE(body.Get<NavigationAgent>()->IsEnabled());
    EXPECT_FALSE(body.Get<NavigationObstacle>()->IsEnabled());

    Await([] { return Battle().Runtime().isAttacking; }, 8);
    EXPECT_LT(body.Position().y, -1) << "it sinks";
}

TEST_F(BattleOrdersTest, AStragglerHoldsAWalkBackForTenSeconds) {
    AddMission(1);
    Open(2);
    // At this speed the member covers about 5 units in ten seconds, far too few to reach the flag.
    // The callback can then come only from the time limit, which the waits of 9.9 and 1 seconds
    // enclose.
    Member(1).attribute.attributes[Attribute::MoveSpeed] = 0.5f;
    int arrivals = 0;
    Battle().SetFlagPos({0, 0, 40}, {0, 0, 40}, [&] { ++arrivals; });
    driver.Wait(9.9f);
    EXPECT_EQ(arrivals, 0);
    driver.Wait(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(TeamStates(), ElementsAre(State::Idle, State::Move));

    // A flag that lies behind is reached at once.
    Battle().SetFlagPos({}, {}, [&] { ++arrivals; });
    driver.Tick(2);
    EXPECT_EQ(arrivals, 2);
}

// Those who have arrived stand in the way of the rest, who stop where they touch them.
TEST_F(BattleOrdersTest, AMemberWhoReachesTheCrowdAtTheFlagHasArrived) {
    AddMission(1);
    Open(12);
    constexpr float FLAG = 40;
    bool hasArrived = false;
    Battle().SetFlagPos({0, 0, FLAG}, {0, 0, FLAG}, [&] { hasArrived = true; });
    // Six seconds is less than the ten after which a walk ends anyway, so only real arrivals can
    // satisfy this.
    Await([&] { return hasArrived; }, 6);
    Await([] { return Matches(Each(State::Idle))(TeamStates()); }, 3);
    const auto rearmost = std::ranges::min(Team(), {}, [](const auto& member) { return member->Position().z; });
    // The rearmost member is more than its own radius short of the flag, yet it is idle, so
    // touching the crowd was enough.
    EXPECT_LT(rearmost->Position().z, FLAG - rearmost->Radius()) << "it did not get near the flag itself";
}

}  // namespace
}  // namespace test
