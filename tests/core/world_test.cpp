/*
 * Exercises the world outside the windows: cutting the ground, the warning strip along a map edge,
 * the switch between arena and stage, and the follow camera. The fixture has already loaded the
 * arena when a test begins, and the tests then advance time by ticks or seconds and measure nodes,
 * materials and bounds. Loading is spread over frames, so a test that needs a loaded stage or view
 * has to settle first. The camera tests add a camera of their own and steer it through the global
 * functions.
 */
#include "core/world_test.h"

#include "core/camera/follow_camera.h"
#include "core/map/map_rect.h"
#include "engine/physics/slicing/slicer.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text_3d.h"

namespace game {
namespace {

using namespace engine;
using test::WorldTest;

// Measured in world space, so a piece that has fallen shows it in its height. The node must carry
// a MeshRenderer.
Bounds BoundsOf(const Node& node) {
    return node.Get<MeshRenderer>()->WorldBounds();
}

TEST_F(WorldTest, TheGroundBeyondACutFallsAwayAndTheRestCanBeCutAgain) {
    // Searches the tree again on each call, because cuts add pieces and fallen ones are removed.
    const auto grounds = [] { return World().SceneRoot()->GetAllInChildren<Slicer>(); };
    // The cut is the plane 20 units out along the edge's normal, here x = -20. Two seconds later
    // both pieces still exist, and the one that was cut off has dropped.
    World().SplitGround(MapRect::GetNormal(MapRect::LEFT_EDGE), 20);
    RunFor(2);
    ASSERT_EQ(grounds().size(), 2u);
    EXPECT_LT(BoundsOf(grounds()[0]->GetNode()).max.y, -5);

    World().SplitGround(MapRect::GetNormal(MapRect::TOP_EDGE), 15);
    // Lies farther out than the cut just made in the same direction, so it must leave the
    // remaining ground as it is.
    World().SplitGround(MapRect::GetNormal(MapRect::TOP_EDGE), 500);
    RunFor(7);
    ASSERT_EQ(grounds().size(), 1u);
    const Bounds left = BoundsOf(grounds()[0]->GetNode());
    EXPECT_NEAR(left.min.x, -20, 0.01f);
    EXPECT_NEAR(left.max.z, 15, 0.01f);
    // The marks on the ground lie just above it.
    EXPECT_NEAR(left.max.y, 0, 0.03f);
}

TEST_F(WorldTest, TheWarningStripCreepsInFromItsEdgeAndBlinks) {
    const MapRect rect{10, 20, 30, 40};
    for (int edge = 0; edge < MapRect::EDGE_COUNT; ++edge) {
        World().ShowMapScaleNotice(edge, rect);
        World().UpdateMapScaleNoticePos(edge, 3);
        // A new one for each edge, since the renderer appends to what it is given.
        Geometry geometry;
        Use<Scene>().Find("MapScaleNotice")->Get<MeshRenderer>()->AppendGeometry(geometry, IDENTITY);
        float innermost = INFINITY;
        for (const auto& vertex : geometry.vertices) {
            // The product with the edge's normal is a vertex's distance from the centre towards
            // that edge, so the smallest one belongs to the strip's inner side. For an edge at 10
            // moved in by 3 it has to be 7.
            innermost = std::min(innermost, glm::dot(vertex.position, MapRect::GetNormal(edge)));
        }
        EXPECT_NEAR(innermost, rect[edge] - 3, 0.001f) << edge;
    }

    // Despite its name the call has to return the material in use, as the fade is read through it.
    const auto alpha = [] { return World().CreateMapScaleMaterial()->GetColor("_Color").a; };
    World().StartFadeMapNotice();
    Tick(16);
    EXPECT_NEAR(alpha(), 0.023f, 0.001f);
    World().StopFadeMapNotice();
    EXPECT_FLOAT_EQ(alpha(), 0.8f);
}

TEST_F(WorldTest, TheStageHidesTheArenaAndTakesWhatWasSetWhileItLoaded) {
    // Taken before the stage is opened, so the later checks are about the arena whatever SceneRoot
    // returns by then.
    const Node& arena = *World().SceneRoot();
    World().InitSystemScene(SceneRow(STAGE_SCENE));
    // Both values are set before any frame has run for the stage, so the world has to keep them
    // and apply them when the nodes exist.
    World().SetLevel("Lv.7");
    World().SetStateScale(2, 1);
    Settle();
    EXPECT_FALSE(arena.IsActiveSelf());
    Node& circle = *World().DynamicRoot()->Parent();
    // Beside the turning circle, not on it.
    EXPECT_EQ(circle.Parent()->Find("level")->Get<Text3D>()->GetText(), "Lv.7");
    EXPECT_EQ(circle.Find("circle1")->LocalScale(), Vec3(2, 2, 1));

    World().ExitSystemScene();
    Tick();
    EXPECT_TRUE(arena.IsActiveSelf());
    EXPECT_FALSE(Use<Scene>().Find("SystemRoot"));
}

TEST_F(WorldTest, OnlyTheArenaStepsItsViewsAndBlinks) {
    struct CountingView : FigureView {
        void OnUpdate() override { ++steps; }
        int steps = 0;
    };
    Figure figure;
    figure.Initialize(FIRST_CHARACTER, FIRST_BLADE);
    figure.LoadResource<CountingView>();
    Settle();
    // Settling has to come first, because the view is dereferenced here. A view of another type
    // would make the cast throw.
    const auto& view = dynamic_cast<const CountingView&>(*figure.RenderObject());
    const auto alpha = [] { return World().CreateMapScaleMaterial()->GetColor("_Color").a; };
    // The blink is started and run for a frame in the arena. Otherwise an unchanged alpha on the
    // stage would prove nothing.
    World().StartFadeMapNotice();
    Tick();

    World().InitSystemScene(SceneRow(STAGE_SCENE));
    const int steps = view.steps;
    const float stageAlpha = alpha();
    Tick(5);
    EXPECT_EQ(view.steps, steps);
    EXPECT_EQ(alpha(), stageAlpha);
}

class CameraTest : public WorldTest {
protected:
    // The node is created by its member initializer before this body runs, and the camera is
    // registered before SetUp builds the world.
    CameraTest() { Use<Global::State>().camera = &node.Add<FollowCamera>(); }

    Node& node = Node::Create("camera");
};

TEST_F(CameraTest, EachStateSettlesOnItsFraming) {
    // The player stands at x = 5. Normal and Match take over that x, while the other three settle
    // at x = 0.
    const struct {
        ECameraState state;
        float factor;
        Vec3 position;
        float tilt, fieldOfView;
    } cases[] = {
        {ECameraState::Normal, 0, {5, 28.7f, -28.6f}, 40, 40},
        {ECameraState::Match, 1, {5, 49.99f, -40.42f}, 50, 62},
        {ECameraState::ForgeOrMerge, 0, {0, 26.3f, -38.7f}, 40, 40},
        {ECameraState::Duck, 0, {0, 5.3f, -9.27f}, 24.8f, 40},
        {ECameraState::Battle, 0, {0, 99.8f, 50}, 59.6f, 41.7f},
    };
    const auto player = MakeFigure({5, 0, 0});
    Global::SetLocalPlayer(player.get());
    Node& flag = Build("{name: flag, position: [0, 0, 100]}");
    for (const auto& expected : cases) {
        // The state is entered twice, so that the second entry starts with factor and target
        // already in place.
        Global::ChangeCameraState(expected.state);
        Global::SetCameraFactor(expected.factor);
        Global::SetCameraTarget(&flag);
        Global::ChangeCameraState(expected.state);
        RunFor(5);
        EXPECT_LT(glm::distance(node.Position(), expected.position), 0.1f) << static_cast<int>(expected.state);
        EXPECT_NEAR(node.EulerAngles().x, expected.tilt, 0.01f);
        EXPECT_NEAR(node.Get<Camera>()->fieldOfView, expected.fieldOfView, 0.01f);
    }
}

TEST_F(CameraTest, AShakeEndsOnTheFullScreenAndAFlightSuspendsFollowing) {
    // A reference, so it shows the current viewport after each tick.
    const Rect& viewport = node.Get<Camera>()->viewport;
    Global::ChangeCameraState(ECameraState::Duck);
    Global::StartShake(30, 0.1f, 2);
    Tick(4);
    EXPECT_NE(viewport.x, 0);
    // Differs from the first shake in the middle argument alone. Four ticks later the viewport has
    // to be exactly the full screen again, with no remainder of the offset.
    Global::StartShake(30, 10, 2);
    Tick(4);
    EXPECT_EQ(viewport, (Rect{0, 0, 1, 1}));

    int arrivals = 0;
    Global::PlayCameraLineAnimation({50, 0, 0}, {70, 0, 0}, 1, [&] { ++arrivals; });
    Tick(30);
    // Half of a one-second flight from 50 to 70 is 60.
    EXPECT_NEAR(node.Position().x, 60, 0.1f);
    RunFor(1);
    EXPECT_EQ(arrivals, 1);
    // The flight ended half a second ago, so following has brought the camera back from 70.
    EXPECT_EQ(node.Position().x, 0);
}

}  // namespace
}  // namespace game
