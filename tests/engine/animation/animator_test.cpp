/*
 * Checks how an Animator moves a small figure through looping, holding and cross-fading states.
 * The fixture builds the nodes, sends three clips through their stored form and hands them over;
 * each test then starts states, lets time pass with RunFor or Tick and compares the arm with
 * values worked out from the keys.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig_clips.h"
#include "engine/assets/fields.h"
#include "support/fixtures/engine_test.h"

using namespace engine;

namespace {

// An arm that rests at x = 1. "walk" carries it 4 further and loops; "strike" lifts and turns it, and holds.
class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest() {
        const BoneTrack carry{.bone = "arm", .positions = {{0, 0, 0}, {4, 0, 0}}};
        // A single key holds for the whole clip, while two keys span it from start to end. Keys
        // add to the rest pose, so the lift puts the arm at (1, 10, 0).
        const BoneTrack lift{.bone = "arm", .positions = {{0, 10, 0}}, .rotations = {IDENTITY, Euler(0, 90, 0)}};
        // The figure has no such bone. The track comes before the lift, so skipping it must not
        // stop the tracks after it.
        const BoneTrack absent{.bone = "tail", .scales = {Vec3(2)}};
        RigClips baked({{"walk", 1, true, {carry}}, {"strike", 0.5f, false, {absent, lift}}, {"rest", 1, true}});
        // Through the stored form, as the game gets them.
        auto clips = std::make_shared<RigClips>();
        Fields::Read(*clips, Fields::Write(baked));
        animator.SetClips(clips);
    }

    // These three are initialised in this order, before the constructor's body runs, and each of
    // the later ones needs the figure.
    Node& figure = Build("{name: figure, children: [{name: body, children: [{name: arm, position: [1, 0, 0]}]}]}");
    Node& arm = *figure.Find("body/arm");
    Animator& animator = figure.Add<Animator>();
};

TEST_F(AnimatorTest, LoopsOrHoldsWhileItsTimeRunsOn) {
    animator.Play("walk");
    RunFor(2.25f);
    EXPECT_NEAR(animator.NormalizedTime(), 2.25f, 1e-3f);
    // A quarter into the third round: 1 + 4 * 0.25 = 2.
    EXPECT_NEAR(arm.LocalPosition().x, 2, 1e-3f);

    animator.Play("strike", 0, 0.5f);
    animator.SetSpeed(0);
    RunFor(1);
    EXPECT_NEAR(arm.LocalEulerAngles().y, 45, 0.01f);
    animator.SetSpeed(2);
    RunFor(0.5f);
    // Half a second at speed 2 is one second of a clip that lasts 0.5, so 2 is added to the 0.5 it
    // started from. The count runs on while the pose stays at the last key.
    EXPECT_NEAR(animator.NormalizedTime(), 2.5f, 1e-3f);
    EXPECT_NEAR(arm.LocalEulerAngles().y, 90, 0.01f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 10, 0));
}

TEST_F(AnimatorTest, ACrossFadeLastsAShareOfTheOldStateAndCanBeInterruptedSmoothly) {
    animator.Play("rest");
    animator.CrossFade("strike", 0.1f);
    Tick(3);
    EXPECT_TRUE(animator.IsInTransition());
    // A tenth of "rest", which lasts 1 second, is 6 ticks. After 3 of them the lift of 10 is half
    // done.
    EXPECT_NEAR(arm.LocalPosition().y, 5, 1e-3f);

    animator.CrossFade("rest", 0.1f);
    Tick();
    // The new fade takes a tenth of "strike", 0.05 seconds or 3 ticks, and starts from the blended
    // height of 5. One tick leaves two thirds of that.
    EXPECT_NEAR(arm.LocalPosition().y, 5 * 2 / 3.0f, 1e-3f);
    Tick(2);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(AnimatorTest, UnknownStatesOtherLayersAndTheSameLoopChangeNothing) {
    animator.CrossFade("walk", 0.1f);
    RunFor(0.5f);
    animator.Play("juggle");
    animator.CrossFade("", 0.1f);
    animator.CrossFade("strike", 0.1f, 1);
    // No tick follows these calls, so a fade that one of them had started would still show in the
    // checks below.
    animator.CrossFade("walk", 0.1f);
    EXPECT_EQ(animator.State(), "walk");
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, AFigureFromAPoolForgetsItsStateAndRunsAtItsUsualPace) {
    animator.Play("strike");
    RunFor(1);
    figure.SetActive(false);
    EXPECT_EQ(animator.State(), "");
    // Asked for while the figure is inactive, the state must survive until it is shown and start
    // from 0 there: 1 + 4 * 0.5 = 3.
    animator.Play("walk");
    figure.SetActive(true);
    RunFor(0.5f);
    EXPECT_NEAR(arm.LocalPosition().x, 3, 1e-3f);
}

}  // namespace
