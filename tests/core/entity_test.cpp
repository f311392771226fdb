/*
 * Exercises entities together with the views, bodies and blades that are lent to them. A figure is
 * usable as soon as it is made, but its view arrives later, so most tests call Settle before they
 * touch it. OnDisappear ends the loan: the view goes to a pool, from which a later figure may get
 * the very same node. Blade contacts are gathered by the physics step or a collision callback and
 * reported by CheckCollisionResponse, and the figures keep lists of what was reported to them.
 */
#include <gmock/gmock.h>

#include "config/cast/model_config.h"
#include "config/cast/weapon_config.h"
#include "config/constants/define_layer.h"
#include "core/view/weapon_render_object.h"
#include "core/world_test.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using EntityTest = test::WorldTest;

TEST_F(EntityTest, ACharacterArrivesPosedTexturedAndArmedAndItsCallbacksRunOnce) {
    const auto figure = MakeFigure({3, 0, 4});
    std::vector<int> calls;
    for (const int number : {1, 2})
        figure->SetResourceLoadCallback([&, number](BaseEntity&) { calls.push_back(number); });
    // Direction and animation are asked for before Settle, while the view is still to come, so the
    // figure has to remember them and hand them over on arrival.
    figure->SetForward(RIGHT);
    figure->SetNextAnimState("hack_idle_1");
    figure->PlayNextAnim(false);
    Settle();

    BasePlayerRenderObject* view = figure->CharacterView();
    ASSERT_TRUE(view && view->WeaponRenderObject());
    EXPECT_LT(glm::distance(figure->Position(), Vec3(3, 0, 4)), 0.1f);
    EXPECT_LT(glm::distance(figure->Forward(), RIGHT), 0.001f);
    EXPECT_TRUE(view->Material()->MainTexture());
    EXPECT_TRUE(view->WeaponRenderObject()->Material()->MainTexture());
    EXPECT_TRUE(RunUntil([&] { return figure->IsAnimCompleted(); }, 3));

    // A second arrival of the same view must not run the callbacks again: the list stays at 1, 2.
    figure->OnResourceLoaded(view);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(EntityTest, WithoutAViewACharacterKeepsItsOwnBooks) {
    Figure figure;
    figure.Initialize(FIRST_CHARACTER, FIRST_BLADE);
    // With no view to turn, the forward direction follows the quarter turn while LocalRotation
    // stays at identity.
    figure.RotateByAngle(90);
    EXPECT_EQ(figure.LocalRotation(), IDENTITY);
    EXPECT_LT(glm::distance(figure.Forward(), RIGHT), 1e-5f);
    // Setting the direction that the figure already has reports false, for no change.
    EXPECT_FALSE(figure.SetForward(figure.Forward()));
    EXPECT_EQ(figure.LocalRotation(), IDENTITY);

    // Asking for the state that is playing starts nothing, but the wish is used up all the same.
    Tick(3);
    // The first pass starts the animation at this moment. The second asks for the same state one
    // tick later, and the start time must still be this one.
    const float started = Time::Now();
    for (int tick = 0; tick < 2; ++tick) {
        figure.SetNextAnimState("hack_idle_1");
        figure.PlayNextAnim(true);
        EXPECT_EQ(figure.anim.baseLayerStateName, "hack_idle_1");
        EXPECT_EQ(figure.anim.nextAnimState, "");
        EXPECT_EQ(figure.anim.startTime, started);
        Tick();
    }
}

TEST_F(EntityTest, AnEntityThatHasDisappearedKeepsItsLastPoseAndLeavesItsViewToTheNextOwner) {
    const auto first = MakeFigure();
    Settle();
    BasePlayerRenderObject& view = *first->CharacterView();
    const Handle<Node> hat = &Node::Create("hat");
    const Handle<Node> feather = &Node::Create("feather");
    view.Wear(*hat);
    view.Wear(*feather);
    // Moves the node behind the entity's back. The entity must take this place over when it gives
    // the view up, which is why its position is (7, 0, 0) further down.
    view.GetNode().SetLocalPosition({7, 0, 0});
    first->SetBodyGroup(7);
    EXPECT_EQ(view.GetNode().Get<Body>()->Group(), 7u);
    first->OnDisappear();

    const auto second = MakeFigure({-5, 0, 0});
    ASSERT_EQ(second->CharacterView(), &view);
    EXPECT_EQ(view.GetNode().Get<Body>()->Group(), 0u);
    EXPECT_EQ(first->Position(), Vec3(7, 0, 0));
    // The first entity no longer owns the view. Neither moving it nor a second OnDisappear may
    // reach the view, which by now stands at (-5, 0, 0) for the second.
    first->SetPosition({9, 0, 9});
    first->OnDisappear();
    EXPECT_EQ(second->Position(), Vec3(-5, 0, 0));
    // Lets the pending destruction of the worn nodes happen; their handles then turn false, while
    // the view itself stays in use.
    Tick();
    EXPECT_TRUE(view.IsActiveAndEnabled());
    EXPECT_FALSE(hat || feather);
}

// A position that is set is where the entity, its view and its body then stand: also where the physics step has moved
// the view since that same position was set, and one float step from where the view stands.
TEST_F(EntityTest, APositionThatIsSetLandsWhateverMovedTheViewSince) {
    const auto figure = MakeFigure();
    Settle();
    const Node& view = figure->CharacterView()->GetNode();
    const Vec3 edge{-42, 0, 4};
    figure->SetPosition(edge);
    figure->SetVelocity({0, 0, 20});
    Tick();
    // Makes sure that physics has really moved the view; without that, setting the same position
    // again would prove nothing.
    ASSERT_GT(view.LocalPosition().z, edge.z + 0.2f);
    figure->SetPosition(edge);
    EXPECT_EQ(view.LocalPosition(), edge);

    // One float step at 42 is about 0.000004. A comparison with a tolerance would take both
    // positions for the same and skip the second move, so the checks here are exact.
    const Vec3 beyond{std::nextafter(edge.x, -INFINITY), edge.y, edge.z};
    figure->SetPosition(beyond);
    figure->SetPosition(edge);
    EXPECT_EQ(view.LocalPosition(), edge);
    EXPECT_EQ(figure->transform.position, edge);
    figure->SetVelocity({});
    Tick();
    EXPECT_EQ(view.LocalPosition().x, edge.x);
}

TEST_F(EntityTest, AViewThatArrivesForAnEntityThatIsGoneGoesToThePool) {
    const auto left = MakeFigure();
    left->OnDisappear();
    MakeFigure();
    Settle();
    // The entity left before its view was loaded, so it must not be given one afterwards.
    EXPECT_FALSE(left->RenderObject());
    EXPECT_FALSE(Use<Scene>().FindComponent<FigureView>());
    // The search above finds no active view, yet two exist once inactive ones are counted: both
    // loads ended in the pool instead of being lost or left standing.
    EXPECT_EQ(World().SceneRoot()->GetAllInChildren<FigureView>(true).size(), 2u);
}

TEST_F(EntityTest, APoolLendsNeitherADestroyedViewNorOneOfAnotherClass) {
    // Derives from the pooled class, so a pool that merely checked for a FigureView could not tell
    // a request for this type from the usual one.
    struct OtherView : FigureView {};
    World().EnterDuckMasterScene(SceneRow(PRESENTER_SCENE));
    const auto presenter = MakeFigure();
    Settle();
    presenter->OnDisappear();
    World().ExitDuckMasterScene();

    // Asked for in the tick in which the pooled view is doomed but not yet gone.
    const auto figure = MakeFigure();
    Settle();
    ASSERT_TRUE(figure->CharacterView());
    // Kept only to compare addresses: the node goes back to the pool next, and the load of another
    // class must not return it.
    const Node* pooled = &figure->CharacterView()->GetNode();
    figure->OnDisappear();
    figure->LoadResource<OtherView>();
    Settle();
    EXPECT_NE(&figure->CharacterView()->GetNode(), pooled);
}

TEST_F(EntityTest, ABladeReportsEachCharacterThatItMeetsOnceEvenIfAHookSwitchesIt) {
    const auto striker = MakeFigure();
    const auto near = MakeFigure({12, 0, 0});
    const auto far = MakeFigure({20, 0, 0});
    Settle();
    // The collider stays off while it grows, so that the contacts begin only when it is switched
    // on again below, with the strike and the layer already set.
    striker->SetWeaponCollideEnable(false);
    Node& blade = striker->CharacterView()->WeaponRenderObject()->GetNode();
    // A box of 100 reaches both others, at 12 and at 20.
    blade.Get<BoxCollider>()->SetSize(Vec3(100));
    Tick();

    striker->isStriking = true;
    striker->CharacterView()->SetWeaponLayer(DefineLayer::Weapon);
    striker->SetWeaponCollideEnable(true);
    Tick();
    striker->CheckCollisionResponse();
    // The second call finds the same contacts still there and must not report them again.
    striker->CheckCollisionResponse();
    EXPECT_THAT(striker->hit, testing::UnorderedElementsAre(near.get(), far.get()));
}

TEST_F(EntityTest, ABladeCrossesOnlyAStrikingFoesBladeThatItStillTouches) {
    const auto striker = MakeFigure();
    const auto rival = MakeFigure({20, 0, 0});
    Settle();
    WeaponRenderObject& blade = *striker->CharacterView()->WeaponRenderObject();
    // Made by hand and passed straight to the callbacks, so the cases need no real contact between
    // the blades.
    Collision touch;
    touch.other = &rival->CharacterView()->WeaponRenderObject()->GetNode();

    // Only the first case reports. The others each change one thing: the striker is not striking,
    // the rival is not striking, the blades part before the check, or the other blade is on the
    // team layer.
    const struct {
        int layer;
        bool strikes, rivalStrikes, parts;
        size_t reports;
    } cases[] = {
        {DefineLayer::Weapon, true, true, false, 1},     {DefineLayer::Weapon, false, true, false, 0},
        {DefineLayer::Weapon, true, false, false, 0},    {DefineLayer::Weapon, true, true, true, 0},
        {DefineLayer::WeaponTeam, true, true, false, 0},
    };
    for (const auto& test : cases) {
        touch.other->SetLayer(test.layer);
        striker->isStriking = test.strikes;
        rival->isStriking = test.rivalStrikes;
        blade.OnCollisionEnter(touch);
        if (test.parts) blade.OnCollisionExit(touch);
        blade.CheckCollisionResponse();
        // Taking the list out with exchange empties it for the next case. The message gives the
        // index of the case, counted from 0.
        EXPECT_EQ(std::exchange(striker->crossed, {}).size(), test.reports) << &test - cases;
    }
}

TEST_F(EntityTest, OnlyAStrikeScarsTheGroundAheadOfTheBlade) {
    const auto figure = MakeFigure();
    figure->SetForward(RIGHT);
    Settle();
    Node& blade = figure->CharacterView()->WeaponRenderObject()->GetNode();
    blade.SetLayer(DefineLayer::Weapon);
    blade.Get<BoxCollider>()->SetSize(Vec3(20));
    // The pass without a strike comes first because the scars are never cleared: the count has to
    // be 0 and then 1. Switching the collider off and on makes a fresh contact in each pass.
    for (const bool isStriking : {false, true}) {
        figure->SetWeaponCollideEnable(false);
        Tick();
        figure->isStriking = isStriking;
        figure->SetWeaponCollideEnable(true);
        Tick();
        ASSERT_EQ(figure->scars.size(), isStriking ? 1u : 0u);
    }
    // The figure faces right, so the scar lies 3 further along x than the blade, just above the
    // ground.
    EXPECT_LT(glm::distance(figure->scars[0], Vec3(blade.Position().x + 3, 0.03f, blade.Position().z)), 0.02f);
}

TEST_F(EntityTest, ABladeKeepsItsMarginAsItGrowsAndHandsItsTrailBack) {
    const auto figure = MakeFigure();
    Settle();
    WeaponRenderObject& blade = *figure->CharacterView()->WeaponRenderObject();
    const float base = figure->WeaponModel()->ColliderBoxVec().y;
    for (const float scale : {0.6f, 4.0f}) {
        blade.OnScaleModify(scale);
        // The margin must not grow with the scale. At a collideRate of 0.5 and a scale of 4 the
        // box in the world is 4.5 times the base, so the local size is 1.125 times the base.
        EXPECT_NEAR(blade.CollideSize().y * scale, base * (scale + figure->WeaponConfig()->collideRate), 0.001f);
    }

    const TrailRenderer& normal = *blade.TrailTransform()->Get<TrailRenderer>();
    blade.SwitchToSpeedTrail(BLACK);
    blade.SetTrailEnable(true);
    EXPECT_FALSE(normal.IsEnabled());
    blade.SwitchToNormalTrail();
    EXPECT_TRUE(normal.IsEnabled());
}

}  // namespace
}  // namespace game
