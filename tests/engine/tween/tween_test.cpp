/*
 * Steps an engine clock by hand and reads back the position, scale or angles of a node. Callbacks
 * append letters to one shared string, so a single comparison shows which of them ran, how often
 * and in what order. Moves along x are linear, so expected positions follow by proportion.
 */
#include "engine/tween/tween.h"

#include "engine/base/value.h"
#include "engine/scene/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "support/fixtures/engine_test.h"

using namespace engine;

namespace {

class TweenTest : public test::EngineTest {
protected:
    float X() const { return node->LocalPosition().x; }
    Tween MoveTo(float x, float seconds) { return TweenLocalX(*node, x, seconds).SetEase(Ease::Linear); }
    Action Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Handle<Node> node = &Node::Create("node");
    std::string notes;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Stops before Step, so an ease declared after Step would go unchecked.
    for (int i = 0; i < static_cast<int>(Ease::Step); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(NameOf(ease));
        EXPECT_EQ(ReadEase(NameOf(ease)), ease);
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f) << step;
        }
    }
}

TEST_F(TweenTest, EasesOutByDefaultAndArrivesOnTheTick) {
    const Tween tween = TweenScale(*node, 5, 0.3f).OnComplete(Note('c'));
    Tick(9);
    // Half of the 18 ticks in 0.3 s have passed, and easing out has covered 1 - 0.5 * 0.5 = 0.75
    // of the way from 1 to 5.
    EXPECT_NEAR(node->LocalScale().y, 4, 1e-4f);
    Tick(8);
    EXPECT_TRUE(tween.IsRunning());
    Tick();
    EXPECT_EQ(node->LocalScale(), Vec3(5));
    EXPECT_FALSE(tween.IsRunning());
    Tick(5);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, LoopsRestartAndYoyosComeBack) {
    MoveTo(4, 1).Yoyo(2).OnComplete(Note('c'));
    RunFor(1.25f);
    // Yoyo(2) is one pass out and one back; at 1.25 s a quarter of the way back is done.
    EXPECT_NEAR(X(), 3, 1e-3f);
    RunFor(0.75f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "c");

    MoveTo(4, 1).Delay(0.5f).Loop();
    RunFor(3.75f);
    EXPECT_NEAR(X(), 1, 1e-3f);
}

TEST_F(TweenTest, ASequenceStartsEachStepFromWhereTheLastLeftOff) {
    // One pass lasts 3 s, a move, a wait and a move, since Join and Insert add nothing to the
    // length.
    Sequence(*node)
        .Call(Note('a'))
        .Append(MoveTo(2, 1))
        .Join(TweenScale(*node, 3, 0.5f).OnComplete(Note('b')))
        .Wait(1)
        .Append(MoveTo(6, 1))
        .Call(Note('d'))
        .Insert(1.5f, DelayedCall(*node, 0, Note('c')))
        .Loop(2);
    RunFor(2.5f);
    EXPECT_EQ(notes, "abc");
    EXPECT_NEAR(X(), 4, 1e-3f);
    RunFor(1);
    // The second pass starts from 6, where the first ended, so halfway to 2 is 4 again.
    EXPECT_NEAR(X(), 4, 1e-3f);
    RunFor(5);
    EXPECT_EQ(notes, "abcdabcd");
    EXPECT_EQ(X(), 6);
}

TEST_F(TweenTest, KillingIsSilentAndCompletingIsNot) {
    MoveTo(4, 1).OnComplete(Note('x'));
    RunFor(0.5f);
    KillTweens(*node);
    RunFor(1);
    EXPECT_NEAR(X(), 2, 1e-3f);

    Sequence(*node).Append(MoveTo(9, 1)).Call(Note('a')).Loop(2).OnComplete(Note('b'));
    TweenScale(*node, 2, 1).Loop().OnComplete(Note('x'));
    // Completing plays out both passes with their calls, hence two a's before the b. The endless
    // loop has no end to jump to and stops where it is.
    CompleteTweens(*node);
    EXPECT_EQ(X(), 9);
    RunFor(3);
    EXPECT_EQ(notes, "aab");
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceStartAnotherOrThrow) {
    const Tween sequence = Sequence(*node);
    sequence.Call([] { throw std::runtime_error("oops"); })
        .Call([&] {
            sequence.Kill();
            for (int i = 0; i < 3; ++i) DelayedCall(0, Note('n'));
        })
        .Call(Note('x'));
    Tick(2);
    EXPECT_EQ(notes, "nnn");
    EXPECT_EQ(log.TakeExceptions().size(), 1u);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunInAPause) {
    Time::SetScale(0);
    DelayedCall(0.1f, Note('g'));
    DelayedCall(0.1f, Note('r')).RealTime();
    RunFor(1);
    EXPECT_EQ(notes, "r");
    Time::SetScale(1);
    RunFor(0.1f);
    EXPECT_EQ(notes, "rg");
}

TEST_F(TweenTest, DoesNothingOnceItsOwnerIsDestroyed) {
    Node& survivor = Node::Create("survivor");
    const Tween own = MoveTo(4, 1).OnComplete(Note('x'));
    Sequence(*node).Append(TweenScale(survivor, 2, 1).Delay(0.5f)).Call(Note('x'));
    // This sequence belongs to the survivor, so it passes over the dead node's move, without its
    // callback, and still notes s.
    Sequence(survivor).Append(MoveTo(4, 1).OnComplete(Note('x'))).Call(Note('s'));
    Tick();
    node->Destroy();
    Tick();
    own.Complete();
    RunFor(2);
    EXPECT_EQ(notes, "s");
    EXPECT_EQ(survivor.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, TurnsTheShortWayRound) {
    node->SetLocalEulerAngles({0, 0, 350});
    TweenLocalRotation(*node, {0, 0, 30}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // From 350 up to 390 is 40 degrees, so halfway is 370, or 10. The long way would give 190.
    EXPECT_NEAR(node->LocalEulerAngles().z, 10, 0.01f);
}

TEST_F(TweenTest, AJumpHopsAboveTheStraightLine) {
    auto& rect = node->Add<RectTransform>();
    TweenJump(rect, {0, 20}, 100, 2, 1);
    // Two hops of 100 over a line climbing to 20: at a quarter the line is at 5 and the hop at its
    // top, at a half the hop has landed on 10.
    for (const float expected : {105.0f, 10.0f, 115.0f, 20.0f}) {
        RunFor(0.25f);
        EXPECT_NEAR(rect.AnchoredPosition().y, expected, 0.01f);
    }
}

}  // namespace
