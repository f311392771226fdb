/*
 * Runs effects from two small prefabs that each test packs for itself: a burst that ends and an
 * aura that loops. Adding an effect returns its item at once, while the instance arrives some
 * ticks later, so settings made in between must be kept for it. Ended effects stay below the
 * parent node as inactive children and are handed out again.
 */
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "framework/effects/effect_manager.h"
#include "packed_test.h"

namespace framework {
namespace {

using namespace engine;

constexpr std::string_view BURST = "data/burst.prefab";
constexpr std::string_view AURA = "data/aura.prefab";

class EffectsTest : public PackedTest {
protected:
    void SetUp() override {
        packer->Write(Shader::AddressOf("Plain"), {std::make_shared<Shader>()});
        // The smoke outlives its parent, so the whole effect lasts 2 seconds and not 0.5.
        WritePrefab(BURST, R"(
            ParticleSystem: {burst: 3, lifetime: 0.5, material: {shader: Plain}}
            children: [{name: smoke, ParticleSystem: {burst: 3, lifetime: 2}}])");
        WritePrefab(AURA, "ParticleSystem: {loop: true, rate: 10, duration: 1}");
        Launch();
        effects = &Node::Create("global").Add<EffectManager>();
        effects->Initialize();
    }

    // Counts active children only, since pooled instances stay below the same parent.
    static size_t CountShown() { return std::ranges::count_if(Find("EffectParent")->Children(), &Node::IsActiveSelf); }

    Handle<EffectManager> effects;
};

TEST_F(EffectsTest, AnEffectIsSetUpBeforeItArrivesEndsOnGameTimeAndIsReusedClean) {
    const Color red{1, 0, 0, 1};
    // A character's colour comes with next to no alpha, which must not hide its burst.
    EffectItem* first = effects->AddEffect(BURST, Vec3(1, 2, 3), "_EmissionColor", red.WithAlpha(0));
    // There is no instance yet. The scale is held until it arrives and is then applied to the
    // children as well.
    first->SetScale(Vec3(2), true);
    Tick(2);
    Node& instance = *first->EffectObject();
    EXPECT_EQ(instance.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(instance.Child(0).LocalScale(), Vec3(2));
    EXPECT_EQ(instance.Child(0).Layer(), EffectManager::EFFECT_LAYER);
    EXPECT_EQ(instance.Get<ParticleSystem>()->GetMaterial()->GetColor("_EmissionColor"), red);
    EXPECT_EQ(instance.Get<ParticleSystem>()->ParticleCount(), 3);

    RunFor(1);
    EffectItem* second = effects->AddEffect(BURST, Vec3());
    // The first effect is now 1.9 seconds old and the second 0.9. After the pause, 1.2 more
    // seconds bring them to 3.1 and 2.1, both past their 2 seconds.
    RunFor(0.9f);
    Time::SetScale(0);
    RunFor(5);
    EXPECT_EQ(CountShown(), 2u);
    Time::SetScale(1);
    RunFor(1.2f);
    EXPECT_EQ(CountShown(), 0u);

    // Items come back in the order in which they ended, and the scale of 2 must not reach their
    // next use.
    EXPECT_EQ(effects->AddEffect(BURST, Vec3()), first);
    EXPECT_EQ(effects->AddEffect(BURST, Vec3()), second);
    Tick();
    EXPECT_EQ(instance.Child(0).WorldScale(), Vec3(1));
    EXPECT_EQ(instance.Get<ParticleSystem>()->ParticleCount(), 3);
}

TEST_F(EffectsTest, ALoopFollowsItsTargetAlongTheGroundUntilItIsStopped) {
    Node& hero = Node::Create("hero");
    EffectItem* aura = effects->AddEffect(AURA, &hero);
    hero.SetPosition({4, 5, 6});
    RunFor(10);
    // The height of the hero is left out: 5 becomes 0. Ten seconds are far beyond the duration of
    // 1, so only the loop keeps it shown.
    EXPECT_EQ(aura->EffectObject()->Position(), Vec3(4, 0, 6));
    EXPECT_EQ(CountShown(), 1u);

    aura->Stop();
    Tick();
    EXPECT_EQ(CountShown(), 0u);
    // The item went back when it stopped. Returning it again must not pool it twice, or the next
    // two requests would share one item.
    effects->ReturnEffect(aura);
    EXPECT_EQ(effects->AddEffect(AURA, Vec3()), aura);
    EXPECT_NE(effects->AddEffect(AURA, Vec3()), aura);
}

TEST_F(EffectsTest, AnEffectThatIsGivenUpBeforeItArrivesNeverShows) {
    effects->RemoveEffect(effects->AddEffect(AURA, Vec3()));
    Tick(3);
    EXPECT_EQ(CountShown(), 0u);

    effects->AddEffect(BURST, Vec3());
    // Ends the manager while the burst is still loading. The wait gives the bundles time to
    // unload.
    effects->UnInitialize();
    RunFor(6);
    EXPECT_FALSE(Find("EffectParent") || IsLoaded(BURST) || IsLoaded(AURA));
}

}  // namespace
}  // namespace framework
