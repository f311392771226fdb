/*
 * Builds small scenes from text, advances them with Tick and RunFor, and compares the particles,
 * trails and after-images they leave with counts and positions worked out beforehand. What a
 * component draws is read back through GeometryOf or its WorldBounds, so nothing has to reach a
 * screen. Time moves just when a test moves it, which is why the durations and speeds below can be
 * turned into exact expectations.
 */
#include "engine/render/effects/after_image_trail.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "shapes.h"
#include "support/fixtures/engine_test.h"

namespace test {
namespace {

using namespace engine;
using Effects = EngineTest;

// Vertices come back in world space. With the identity rotation a particle's quad lies flat in the
// XY plane, so its corners can be compared with plain coordinates.
Geometry GeometryOf(const Renderer& renderer) {
    Geometry geometry;
    renderer.AppendGeometry(geometry, IDENTITY);
    return geometry;
}

TEST_F(Effects, AShotIsOverWhenItsDurationIsAndLeavesTheGamesRandomNumbersAlone) {
    // A copy of the generator's state. It yields the same next bits as the shared source at the
    // end only if the effect drew nothing from that source.
    RandomSource untouched = Random::Source();
    auto& system = *Build("{ParticleSystem: {delay: 0.2, duration: 0.5, burst: 10, rate: 20, lifetime: [0.6, 0.8]}}")
                        .Get<ParticleSystem>();
    // The second round repeats the first after Play, so a replay has to honour the delay and the
    // burst again.
    for (int round = 0; round < 2; ++round) {
        RunFor(0.15f);
        EXPECT_EQ(system.ParticleCount(), 0);
        RunFor(0.6f);
        // At 0.75 s emission has ended (0.2 + 0.5 = 0.7), having made 10 in the burst and 20 * 0.5
        // = 10 by rate. The oldest are 0.55 s old, younger than the shortest lifetime of 0.6, so
        // none has died yet.
        EXPECT_NEAR(system.ParticleCount(), 20, 1);
        EXPECT_FALSE(system.IsPlaying());
        // 0.75 s have already run, so this stops 0.04 s past Duration(), when the last particle
        // must be gone.
        RunFor(system.Duration() - 0.75f + 0.04f);
        EXPECT_EQ(system.ParticleCount(), 0);
        system.Play();
    }
    EXPECT_EQ(Random::Source().NextBits(), untouched.NextBits());
}

TEST_F(Effects, ALoopRunsOnGameTimeUntilItsParentIsStopped) {
    Node& effect = Build("{ParticleSystem: {}, children: [{ParticleSystem: {loop: true, rate: 30, lifetime: 1}}]}");
    auto& loop = *effect.Child(0).Get<ParticleSystem>();
    RunFor(3);
    // At 30 a second and a lifetime of 1 s, births and deaths balance at about 30.
    EXPECT_NEAR(loop.ParticleCount(), 30, 1);

    effect.Get<ParticleSystem>()->Stop();
    // With game time halted the particles neither age nor die, though the effect is already
    // stopped. Once time runs again, 1.1 s outlasts their lifetime of 1 s.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_NEAR(loop.ParticleCount(), 30, 1);
    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_EQ(loop.ParticleCount(), 0);
}

TEST_F(Effects, ParticlesTakeTheirEmittersScaleAndOnlyLocalOnesFollowIt) {
    for (const bool local : {false, true}) {
        Node& node = Build(
            fmt::format("{{scale: 2, ParticleSystem: {{burst: 1, drift: [0, 3, 0], lifetime: 5, local: {}}}}}", local));
        // The particle has to be born at the origin before its node moves away, or both cases
        // would end in the same place.
        Tick();
        node.SetPosition({50, 0, 0});
        RunFor(1);
        const Geometry quad = GeometryOf(*node.Get<ParticleSystem>());
        const Vec3 topRight = quad.vertices.at(2).position;
        // The scale of 2 doubles the drift to 6 and the half width to 1, so the top right corner
        // is at (1, 7). A local particle also takes the node's move of 50, which gives 51.
        EXPECT_LT(glm::distance(topRight, Vec3(local ? 51 : 1, 7, 0)), 0.01f);
    }
}

TEST_F(Effects, TintingOneEffectLeavesItsTwinAlone) {
    Node& first = Build("{ParticleSystem: {burst: 1, texture: particles/star}}");
    // Cloned before the tint, so a material shared between the two would show the black on the
    // twin as well.
    const auto& twin = *first.Clone().Get<ParticleSystem>();
    auto& system = *first.Get<ParticleSystem>();
    system.GetMaterial()->SetColor("_EmissionColor", BLACK);
    system.SetStartColor(BLACK);
    Tick();
    EXPECT_EQ(GeometryOf(system).vertices.at(0).color, BLACK.Packed());
    EXPECT_EQ(GeometryOf(twin).vertices.at(0).color, WHITE.Packed());
    EXPECT_EQ(twin.GetMaterial()->GetColor("_EmissionColor"), WHITE);
    EXPECT_TRUE(twin.GetMaterial()->MainTexture());
}

TEST_F(Effects, ATrailRoundsOffAFastSwingAndStartsAfreshWhenEnabled) {
    Node& blade = Build("{TrailRenderer: {from: [0, 0, 2], to: [0, 0, 10], seconds: 0.1}}");
    auto& trail = *blade.Get<TrailRenderer>();
    for (int tick = 0; tick < 30; ++tick) {
        blade.RotateLocal({0, 25, 0});
        Tick();
    }
    float widestGap = 0, swept = 0;
    // Starts at the blade's present tip, so a gap between the blade and the newest end of the
    // trail is measured too.
    Vec3 last = blade.TransformPoint({0, 0, 10});
    for (const Vertex& vertex : GeometryOf(trail).vertices) {
        // Leaves the outer edge, which the tip at distance 10 has drawn.
        if (vertex.uv.y < 1) continue;
        // A straight line between two ticks, 25 degrees apart, would sag to 10 * cos(12.5) = 9.76
        // in its middle and fail here.
        EXPECT_NEAR(glm::length(vertex.position), 10, 0.2f);
        widestGap = std::max(widestGap, Angle(last, vertex.position));
        // The exchange hands over the previous point and stores the new one, so the gap above must
        // be measured first.
        swept += Angle(std::exchange(last, vertex.position), vertex.position);
    }
    EXPECT_LT(widestGap, 8);
    // A life of 0.1 s is six ticks of 25 degrees, about 150, less what has faded at the old end.
    EXPECT_NEAR(swept, 140, 20);

    trail.SetEnabled(false);
    trail.SetEnabled(true);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

TEST_F(Effects, AfterImagesAreLeftOnlyByMovingAndKeepTheBodysSize) {
    Node& body = AddBox({}, Vec3(0.4f), "mat/scenery").GetNode();
    auto& trail = body.Add<AfterImageTrail>();
    trail.duration = 0.15f;
    trail.minDistance = 0.5f;
    // Multiplied by the body's own 0.4 this makes 1, yet the copy must come out 0.4 wide, as the
    // body is.
    trail.scale = Vec3(1 / 0.4f);
    Tick();
    body.SetPosition({0.3f, 0, 0});
    Tick();
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());

    body.SetPosition({0.6f, 0, 0});
    Tick();
    body.SetPosition({0.9f, 0, 0});
    Tick();
    // The step to 0.6 passes the minimum distance of 0.5 and leaves a copy there. The step to 0.9
    // is just 0.3 from that copy and leaves none, so the centre stays at 0.6.
    EXPECT_NEAR(trail.WorldBounds().Center().x, 0.6f, 0.001f);
    EXPECT_NEAR(trail.WorldBounds().Size().x, 0.4f, 0.001f);
    RunFor(0.2f);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

// A copy shows the pose in which it was left, however the bones have moved before it is drawn.
TEST_F(Effects, AnAfterImageKeepsThePoseOfItsMoment) {
    Node& body = Build("{children: [{name: hand, position: [0, 2, 0]}]}");
    auto& skin = body.Add<SkinnedMeshRenderer>();
    skin.SetMesh(std::make_shared<Mesh>(MeshData{
        .positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        .skin = {{{0}}, {{0}}, {{0}}},
        .indices = {0, 1, 2},
        .bindPoses = {Mat4(1)},
    }));
    Node& hand = *body.Find("hand");
    skin.SetBones({&hand});
    auto& trail = body.Add<AfterImageTrail>();
    trail.minDistance = 0.5f;
    Tick();
    body.SetPosition({1, 0, 0});
    Tick();
    // Bent after the copy was left, and so shown only by the body.
    hand.SetLocalPose({0, 5, 0}, Euler(0, 0, 90), Vec3(1));
    Tick();

    const Geometry copy = GeometryOf(trail);
    ASSERT_EQ(copy.vertices.size(), 3u);
    // The hand stood at (1, 2, 0) when the copy was left, which shifts the three vertices by that
    // much. The later pose would have put the first one at (1, 5, 0).
    const Vec3 expected[] = {{1, 2, 0}, {2, 2, 0}, {1, 3, 0}};
    for (int i = 0; i < 3; ++i) EXPECT_LT(glm::distance(copy.vertices[i].position, expected[i]), 0.001f) << i;
    EXPECT_LT(glm::distance(trail.WorldBounds().min, Vec3(1, 2, 0)), 0.001f);
}

}  // namespace
}  // namespace test
