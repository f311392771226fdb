/*
 * Drives a computer-controlled rival in a duel and checks what it decides: whom it attacks, when
 * it flees, picks something up, guards or leaves the strip, and how it grows stronger. A test
 * places the rival, calls Wake to edit its configuration and attach an agent, then lets it think
 * through Think or through the driver, which also moves the match on. Results are read from the
 * agent's state and target and from the rival's input. Wake has to come before any use of the
 * agent.
 */
#include <set>

#include "arena/duel_fixture.h"
#include "arena/match/battle_data.h"
#include "arena/robots/ai_manager.h"
#include "config/arena/robot_config.h"
#include "support/fakes/table_rows.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

class RobotsTest : public DuelTest {
protected:
    static constexpr int ROBOT_ID = 8;
    // Past the time in which nobody may run at a newcomer.
    static constexpr float GRACE_SECONDS = 20.5f;

    // Gives the rival a mind. It never guards or catches up, and is slow to leave the strip, unless `edit` says so.
    PlayerAgentComponent& Wake(const std::function<void(RobotConfigItem&)>& edit = [](RobotConfigItem&) {}) {
        // The defaults are written before edit runs, so a test's own values win. All of it happens
        // before InitAsAgent, so the agent starts from the edited row.
        EditRows(Tables().RobotConfig(), [&](RobotConfigItem& row) {
            row.attackValue = 101;
            row.awayMapValue = 100;
            row.addWeaponLengthRange.clear();
            edit(row);
        });
        Rival().InitAsAgent(ROBOT_ID);
        return *Rival().agent;
    }

    // One thought, while the match stands still.
    static void Think() { Global::AIManager()->UpdateAiState(Match()); }

    // The input is two-dimensional and its y is the world's z, so it is laid on the ground plane
    // before the angle is taken.
    static float DegreesOff(const Vec3& direction) {
        return Angle(direction, {Rival().input.moveDir.x, 0, Rival().input.moveDir.y});
    }
};

}  // namespace

TEST_F(RobotsTest, ItFightsWhomItNoticesButLeavesANewcomerAndAGuardAlone) {
    Place(Rival(), {10, 0, 0}, -RIGHT);
    PlayerAgentComponent* agent = &Wake();
    Think();
    EXPECT_EQ(agent->agentState, EAgentState::Move);

    // Drops the old agent and clears the input, so that neither an earlier state nor a leftover
    // direction can satisfy the checks of the next phase.
    Rival().agent.reset();
    Rival().SetPlayerInput(false, {});
    Attack(Self());
    agent = &Wake();
    Think();
    EXPECT_EQ(agent->agentState, EAgentState::Attack);
    EXPECT_EQ(agent->targetEntity, Self().EntityId());
    // The target is chosen, but during the grace time the rival must not run straight at it. The
    // straight line is -RIGHT, and 19.9 allows a tenth of a degree of rounding under 20.
    EXPECT_GE(DegreesOff(-RIGHT), 19.9f);

    Rival().agent.reset();
    Rival().SetPlayerInput(false, {});
    driver.Wait(GRACE_SECONDS);
    // The infinite time keeps the next guard check from coming due. A guarding fugitive stands
    // still, and then there would be no direction to measure.
    Wake([](RobotConfigItem& row) { row.attackValue = 0; }).lastCheckDefenceTime = INFINITY;
    Think();
    EXPECT_EQ(Rival().agent->agentState, EAgentState::RunAway);
    // A flight may bend up to 110 degrees to either side of RIGHT, which is more than sideways, so
    // this does not demand a course straight away from the player.
    EXPECT_LE(DegreesOff(RIGHT), 110.1f);

    // Wake without an edit writes attackValue back to 101, which turns the fugitive into a fighter
    // that has to win.
    Wake();
    WaitForState(Self(), EPlayerState::Dead);
    EXPECT_EQ(Rival().analysis.killPlayerCount, 1);
}

TEST_F(RobotsTest, ItNeverHuntsItsOwnTwinsButDoesHuntAnothers) {
    Place(Rival(), {15, 0, 0}, -RIGHT);
    GiveBuff(Rival(), TWINS);
    Attack(Self());
    Attack(Rival());
    PlayerAgentComponent& agent = Wake();
    const auto decide = [&] {
        std::set<uint64_t> targets;
        for (int decision = 0; decision < 40; ++decision) {
            // With no direction left over, each thought has to decide again. The set merges
            // repeats, so a single wrong choice in forty rounds shows up as an extra element.
            agent.targetMoveDir.reset();
            Think();
            EXPECT_EQ(agent.agentState, EAgentState::Attack);
            targets.insert(agent.targetEntity);
        }
        return targets;
    };
    EXPECT_EQ(decide(), std::set{Self().EntityId()});

    // The player's twins stand nearer, and they are fair game.
    GiveBuff(Self(), TWINS);
    Attack(Self());
    for (const uint64_t target : decide()) {
        const PlayerEntity* player = Match().GetAlivePlayer(target);
        ASSERT_NE(player, nullptr);
        // HarmonicCheck tells whether two fighters belong together. A target has to fail it for
        // the rival and pass it for the player.
        EXPECT_FALSE(Rival().HarmonicCheck(*player));
        EXPECT_TRUE(Self().HarmonicCheck(*player)) << target;
    }
}

TEST_F(RobotsTest, ItGoesForAPropAndNotForABarrier) {
    Place(Rival(), {-15, 0, -15}, FORWARD);
    // The boulder is 6 units from the rival and the crate 10, so a choice by distance alone would
    // take the boulder.
    AddItem(BOULDER, {-15, 0, -21});
    const uint64_t crate = AddItem(CRATE, {-25, 0, -15}).EntityId();
    const PlayerAgentComponent& agent = Wake();
    driver.Tick();
    EXPECT_EQ(agent.agentState, EAgentState::Pick);
    EXPECT_EQ(agent.targetEntity, crate);
    // The state only shows the intention. A blade longer than the base length shows that the crate
    // was reached and used.
    EXPECT_TRUE(driver.WaitFor([] { return Rival().WeaponLength() > BattleData::WeaponBaseLength(); }, 3));
}

TEST_F(RobotsTest, ItTurnsBackAtTheEdge) {
    Place(Rival(), {Match().Map().mapRect.right - 1, 0, -20}, RIGHT);
    PlayerAgentComponent& agent = Wake();
    // Sets the agent on an outward course with a late target check, so that the turn has to come
    // from the edge and not from an ordinary new decision.
    agent.targetMoveDir = Vec2(1, 0);
    agent.checkTargetTime = 100;
    Rival().SetPlayerInput(false, {1, 0});
    driver.Wait(1);
    // The rival starts 1 unit from the edge, so ending more than 3 away means that it came back by
    // at least 2.
    EXPECT_LT(Rival().Position().x, Match().Map().mapRect.right - 3);
}

TEST_F(RobotsTest, AFugitiveGuardsOnceThePursuerIsInReach) {
    Attack(Self());
    Place(Rival(), {10, 0, 0}, RIGHT);
    PlayerAgentComponent& agent = Wake([](RobotConfigItem& row) { row.attackValue = 0; });
    Think();
    EXPECT_EQ(agent.agentState, EAgentState::RunAway);
    // A guard shows here as standing still while the state stays RunAway.
    EXPECT_FALSE(Rival().input.IsMoving());
    // Think does not advance the match, so the time of the next guard check can be compared
    // exactly.
    EXPECT_FLOAT_EQ(agent.lastCheckDefenceTime, Match().Time() + agent.config->defenceCDTime);
}

TEST_F(RobotsTest, OnlyMissesOutOfSightLengthenItsBlade) {
    // Equal ends make each growth exactly 1, whatever chance picks from the range.
    Wake([](RobotConfigItem& row) { row.addWeaponLengthRange = {1, 1}; });
    // The rows run in order on one agent. Far away, the first miss adds nothing and the second
    // adds 1; a repeated count of 2 adds nothing, and 3 adds 1 again. The last row has a new count
    // too, but stands 3 units from the origin, where the blade must not grow.
    const struct {
        Vec3 place;
        int misses;
        float growth;
    } steps[] = {
        {{30, 0, -30}, 1, 0}, {{30, 0, -30}, 2, 1}, {{30, 0, -30}, 2, 0}, {{30, 0, -30}, 3, 1}, {{0, 0, 3}, 4, 0}};
    for (const auto& step : steps) {
        const float before = Rival().WeaponLength();
        Place(Rival(), step.place, FORWARD);
        Rival().agent->attackEmptyCount = step.misses;
        Think();
        EXPECT_FLOAT_EQ(Rival().WeaponLength() - before, step.growth) << step.misses;
    }
}

TEST_F(RobotsTest, ACarefulOneLeavesTheClosingStripAndAStubbornOneDoesNot) {
    OpenArena(MEADOW, {}, [](SceneConfigItem& row) { row.sliceCount = 1; });
    RemoveAllItems();
    StartQuietMatch();
    const int edge = Match().Map().scaleIndex;
    const Vec3 outwards = MapRect::GetNormal(edge);
    // Puts the rival 1 unit inside the closing edge, facing out, with mapRect[edge] taken as the
    // distance from the origin.
    Place(Rival(), outwards * (Match().Map().mapRect[edge] - 1), outwards);

    const PlayerAgentComponent& stubborn = Wake();
    driver.Tick();
    // Many thoughts in one instant give a choice that depends on chance plenty of openings to go
    // wrong.
    for (int i = 0; i < 500; ++i) Think();
    EXPECT_NE(stubborn.agentState, EAgentState::AwaySlice);

    // A low awayMapValue makes it leave: at 0 it goes within a tick, while the 100 that Wake sets
    // held through all the thoughts above.
    const PlayerAgentComponent& careful = Wake([](RobotConfigItem& row) { row.awayMapValue = 0; });
    driver.Tick();
    EXPECT_EQ(careful.agentState, EAgentState::AwaySlice);
    EXPECT_TRUE(driver.WaitFor([&] { return careful.agentState != EAgentState::AwaySlice; }, 5));
    EXPECT_TRUE(Match().IsInScaledArea(Rival().Position()));
    EXPECT_LE(DegreesOff(-outwards), 80.1f);
}

using LongRobotsTest = RobotsTest;

TEST_F(LongRobotsTest, TheyHardenAsTheMatchGoesOnAndThenHuntThePlayer) {
    const PlayerAgentComponent& agent = Wake([](RobotConfigItem& row) {
        // Starts low in place of the usual 101, so that the two increases can be told apart.
        row.attackValue = 40;
        row.attackPlayerMoveAngles = {-10, 10};
    });
    const float firstRadius = agent.checkRadius;
    // Parked, it thinks but never strikes.
    Rival().SetNextState(EPlayerState::Nothing);
    // The waits end at 29.5, 30.5 and 65.5 seconds. The first increase must fall between the first
    // two, and exactly one more by the third.
    driver.Wait(29.5f);
    EXPECT_EQ(agent.attackValue, 40);
    driver.Wait(1);
    EXPECT_EQ(agent.attackValue, 40 + BattleData::AttackValueDelta());
    EXPECT_EQ(agent.attackArg, 8);

    driver.Wait(35);
    EXPECT_EQ(agent.attackValue, 40 + 2 * BattleData::AttackValueDelta());
    EXPECT_EQ(agent.attackArg, 10);
    EXPECT_GT(agent.checkRadius, firstRadius);
    // The angles of -10 to 10 set above bound how far its course may stray from the line to the
    // player.
    EXPECT_LE(DegreesOff(Self().Position() - Rival().Position()), 10.1f);
}

}  // namespace test
