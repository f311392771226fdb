/*
 * Checks how agents find their way over a mesh built from text and how they make room for one
 * another. A character either walks, with its agent enabled, or stands as an obstacle, and
 * SetWalking swaps the two. The tests place characters, send them off and let time pass through
 * Run, which also watches everyone's speed, and then compare where they ended.
 */
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/time.h"
#include "support/fixtures/engine_test.h"

namespace test {
namespace {

using namespace engine;

// The radius of 3 in AddAgent at the node's scale of 0.5, so two characters touch at 2 * RADIUS =
// 3. SPEED is the speed given there, which the scale does not change.
constexpr float RADIUS = 1.5f;
constexpr float SPEED = 15;

// A road 40 wide along z with a block on it at z = 100, and an island beside it.
class NavigationTest : public EngineTest {
protected:
    // The road covers x from -20 to 20 and z from -50 to 250, the block x from -20 to 10 and z
    // from 95 to 105. The only way past the block is therefore between x = 10 and x = 20. The
    // island starts at x = 50 and cannot be reached.
    NavigationTest() {
        Build(R"(
            name: road
            NavigationMesh:
              floors: [{center: [0, 100], size: [40, 300]}, {center: [60, 0], size: [20, 20]}]
              blocks: [{center: [-5, 100], size: [30, 10]}])");
    }

    Node& AddAgent(const Vec3& position, int priority = 50) {
        Node& node = Build(
            "{name: agent, scale: 0.5, NavigationObstacle: {enabled: false},"
            " NavigationAgent: {radius: 3, speed: 15, acceleration: 300, angularSpeed: 300}}");
        node.SetPosition(position);
        node.Get<NavigationAgent>()->priority = priority;
        return *_characters.emplace_back(&node);
    }

    Node& AddObstacle(const Vec3& position) {
        Node& node = AddAgent(position);
        SetWalking(node, false);
        return node;
    }

    static void SetWalking(Node& node, bool walking) {
        node.Get<NavigationAgent>()->SetEnabled(walking);
        node.Get<NavigationObstacle>()->SetEnabled(!walking);
    }

    static bool Send(Node& node, const Vec3& destination) {
        return node.Get<NavigationAgent>()->SetDestination(destination);
    }

    // Nobody may ever move faster than they walk.
    void Run(float seconds) {
        // Rounds up to whole ticks: 0.01 seconds are 0.6 of a tick and still run one.
        for (int tick = 0; tick < seconds * 60; ++tick) {
            std::vector<Vec3> before;
            for (const Node* node : _characters) before.push_back(node->Position());
            Tick();
            for (size_t i = 0; i < before.size(); ++i) {
                // 15 / 60 = 0.25 a tick. Being pushed counts as well, so characters that overlap
                // have to part gradually.
                ASSERT_LE(glm::distance(before[i], _characters[i]->Position()), SPEED / 60 + 1e-3f);
            }
        }
    }

    static float Gap(const Node& node, const Vec3& point) { return glm::distance(node.Position(), point); }

private:
    std::vector<Handle<Node>> _characters;
};

// The way round the block bends at its corners (10, 95) and (10, 105) and is 25 + 10 + 25 = 60
// long, so paths run right along the edges, without keeping the radius clear. A destination that
// cannot be reached is still accepted, and the length is known before the first tick.
TEST_F(NavigationTest, AnAgentWalksToItsDestinationOrTheNearestReachablePoint) {
    const struct {
        const char* name;
        Vec3 from, destination, end;
        float length;
    } cases[] = {
        {"straight", {0, 0, 0}, {0, 0, -30}, {0, 0, -30}, 30},
        {"round the block", {-10, 0, 80}, {-10, 0, 120}, {-10, 0, 120}, 60},
        {"into the block", {0, 0, 67}, {0, 0, 97}, {0, 0, 95}, 28},
        {"off the road", {0, 0, 200}, {500, 0, 200}, {20, 0, 200}, 20},
        {"to the island", {0, 0, 3}, {60, 0, 3}, {20, 0, 3}, 20},
    };
    for (const auto& [name, from, destination, end, length] : cases) {
        SCOPED_TRACE(name);
        Node& node = AddAgent(from);
        EXPECT_TRUE(Send(node, destination));
        EXPECT_NEAR(node.Get<NavigationAgent>()->RemainingDistance(), length, 0.1f);
        Run(length / SPEED + 0.3f);
        EXPECT_LT(Gap(node, end), 0.05f);
        node.Get<NavigationAgent>()->SetEnabled(false);
    }
}

TEST_F(NavigationTest, AnAgentFacesItsWayAndStandsInAPause) {
    Node& node = AddAgent({});
    Send(node, {-15, 0, 0});
    Run(0.1f);
    // 0.1 seconds at 300 degrees per second turn it by 30, the short way round from 0 to 330. The
    // tolerance is one tick's turn of 5 degrees.
    EXPECT_NEAR(node.EulerAngles().y, 330, 5.1f);
    Time::SetScale(0);
    const Vec3 paused = node.Position();
    Run(0.5f);
    EXPECT_EQ(node.Position(), paused);
    Time::SetScale(1);
    Run(1.5f);
    EXPECT_NEAR(node.EulerAngles().y, 270, 0.1f);
}

TEST_F(NavigationTest, AnAgentOffTheMeshStaysWhereItIs) {
    for (const Vec3& place : {Vec3(30, 0, 0), Vec3(0, 10000, 0), Vec3(0, 0, 100)}) {
        Node& node = AddAgent(place);
        // It stands well within two radii, where it would push aside an agent that is on the mesh.
        // The places are beside the road, far above it and inside the block.
        AddObstacle(place + RIGHT);
        EXPECT_FALSE(Send(node, {0, 0, 20}));
        Run(0.5f);
        EXPECT_EQ(node.Position(), place);
    }
}

TEST_F(NavigationTest, AnAgentFindsItsWayOutOfAPocketOfObstaclesAtTheRoadside) {
    // The way round the left is the shorter one, but it ends at the edge of the road.
    for (float x = -19; x < 0; x += 3) AddObstacle({x, 0, 20});
    // With the seven across the road these close the right side of the pocket. Neighbours stand 3
    // apart, which is two radii, so nobody fits between them.
    for (float z : {17.0f, 14.0f, 11.0f}) AddObstacle({-1, 0, z});
    Node& node = AddAgent({-15, 0, 0});
    Send(node, {-15, 0, 35});
    Run(8);
    EXPECT_LT(Gap(node, {-15, 0, 35}), 0.05f);
}

TEST_F(NavigationTest, AttackersWhoStandOnArrivalLeaveRoomForTheNextAllRound) {
    const Vec3 place(0, 0, 30);
    const Node& target = AddObstacle(place);
    std::vector<Node*> attackers;
    for (int i = 0; i < 5; ++i) attackers.push_back(&AddAgent({0, 0, -4 * i}));
    for (int tick = 0; tick < 6 * 60; ++tick) {
        for (Node* attacker : attackers) {
            // Decided anew every tick, so an attacker who is pushed beyond 3.9 starts to walk
            // again.
            SetWalking(*attacker, Gap(*attacker, place) > 2.6f * RADIUS);
            Send(*attacker, place);
        }
        Run(0.01f);
    }
    EXPECT_EQ(target.Position(), place);
    for (const Node* attacker : attackers) {
        EXPECT_LE(Gap(*attacker, place), 2.6f * RADIUS);
        for (const Node* other : attackers) {
            // At 3.9 from the target, neighbours 2.85 apart are about 43 degrees apart, so five of
            // them need nearly half the circle and the later ones have to walk round.
            EXPECT_TRUE(other == attacker || Gap(*attacker, other->Position()) > 1.9f * RADIUS);
        }
    }
}

TEST_F(NavigationTest, CharactersOnOneSpotPartWithoutJumping) {
    const Node& stays = AddObstacle({});
    Node& leaves = AddObstacle({});
    const Node& captain = AddAgent({0, 0, 20}, 50);
    // The higher number gives way: the captain must not move at all, and the follower alone makes
    // the gap.
    const Node& follower = AddAgent({0, 0, 20.5f}, 51);
    const Node& twin = AddAgent({0, 0, 40});
    const Node& otherTwin = AddAgent({0, 0, 40});
    Run(0.2f);
    EXPECT_EQ(leaves.Position(), Vec3());
    SetWalking(leaves, true);
    Run(1);
    EXPECT_EQ(stays.Position(), Vec3());
    EXPECT_EQ(captain.Position(), Vec3(0, 0, 20));
    EXPECT_NEAR(Gap(leaves, stays.Position()), 2 * RADIUS, 0.01f);
    EXPECT_NEAR(Gap(follower, captain.Position()), 2 * RADIUS, 0.01f);
    EXPECT_NEAR(Gap(twin, otherTwin.Position()), 2 * RADIUS, 0.01f);
}

TEST_F(NavigationTest, AgentsWhoMeetHeadOnPassEachOther) {
    Node& north = AddAgent({0, 0, 0});
    Node& south = AddAgent({0, 0, 30});
    Send(north, {0, 0, 30});
    Send(south, {0, 0, 0});
    // The way takes 2 seconds, which leaves 0.6 for stepping aside.
    Run(2.6f);
    EXPECT_LT(Gap(north, {0, 0, 30}), 0.05f);
    EXPECT_LT(Gap(south, {0, 0, 0}), 0.05f);
}

}  // namespace
}  // namespace test
