/*
 * Plays clips written in YAML on small node trees and checks the values they leave on nodes and
 * components. One test follows a single clip through its start, middle and end, one shows and
 * hides a looping clip twice, and the last feeds in faulty tracks and expects the build itself to
 * fail.
 */
#include "engine/animation/clip_player.h"

#include <gmock/gmock.h>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "support/fixtures/engine_test.h"

using namespace engine;

namespace {

using ClipPlayerTest = test::EngineTest;

TEST_F(ClipPlayerTest, MovesEveryPropertyAndEndsOnItsLastKeys) {
    Node& window = Build(R"(
        RectTransform: {}
        ClipPlayer:
          clips:
            - name: pop
              tracks:
                - {path: panel, ease: out_quad, scale: [[0, 0], [1, 4]], alpha: [[0, 0], [1, 1, linear]]}
                - {path: panel/bar, color: [[0, "#000"], [1, "#F00"]], fill: [[0.5, 0.2], [1, 1]]}
                - {path: panel/bar, position: [[0, [0, 0]], [1, [10, 20]]], active: [[0, true], [0.75, false]]}
        children:
          - {name: panel, RectTransform: {}, CanvasGroup: {}, children: [{name: bar, RectTransform: {}, Image: {}}]})");
    ClipPlayer& player = *window.Get<ClipPlayer>();
    Node& panel = *window.Find("panel");
    const Image& bar = *window.Find("panel/bar")->Get<Image>();

    EXPECT_FALSE(player.Play("unknown"));
    ASSERT_TRUE(player.Play("pop"));
    // Play applies the first keys at once, before any tick.
    EXPECT_EQ(panel.LocalScale(), Vec3(0));
    // The first fill key lies at 0.5, and its value also holds for the time before it.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.2f);
    RunFor(0.5f);
    // The ease out_quad gives 1 - 0.5 * 0.5 = 0.75 at half time, and 0.75 * 4 = 3.
    EXPECT_NEAR(panel.LocalScale().x, 3, 1e-3f);
    // The ease on the key itself, linear, wins over the one of its track, so half time gives 0.5
    // and not 0.75.
    EXPECT_NEAR(panel.Get<CanvasGroup>()->Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(bar.GetColor().r, 0.5f, 1e-3f);
    EXPECT_NEAR(bar.GetRect().AnchoredPosition().y, 10, 1e-3f);
    // The switch does not blend: the bar stays on until the key at 0.75.
    EXPECT_TRUE(bar.IsActiveAndEnabled());
    RunFor(0.5f);
    EXPECT_FALSE(player.IsPlaying());
    // The bar went inactive at 0.75, yet its other tracks still ran on to their last keys.
    EXPECT_EQ(bar.FillAmount(), 1);
    EXPECT_FALSE(bar.IsActiveAndEnabled());
}

TEST_F(ClipPlayerTest, ALoopPlaysByItselfAndDoesNotDriftWhenItStartsAgain) {
    Node& egg = Build(R"(
        ClipPlayer:
          autoplay: bob
          clips: [{name: bob, loop: true, tracks: [{path: shell, offset: [[0, 0], [1, [0, 4, 0]]]}]}]
        children: [{name: shell, position: [0, 5, 0]}])");
    for (int showing = 0; showing < 2; ++showing) {
        egg.SetActive(true);
        RunFor(2.25f);
        // An offset counts from the rest position: 5 + 4 * 0.25 = 6. If the second showing counted
        // from where the first one stopped, it would end at 7.
        EXPECT_NEAR(egg.Child(0).LocalPosition().y, 6, 1e-3f);
        egg.SetActive(false);
        EXPECT_FALSE(egg.Get<ClipPlayer>()->IsPlaying());
    }
}

TEST_F(ClipPlayerTest, MistakesInAClipAreNamed) {
    // An empty path means the node of the player itself, which has no component with an alpha
    // here. Leaving the path out is a different mistake with its own message.
    const std::pair<std::string, std::string> cases[] = {
        {"{path: nowhere, scale: [[0, 1]]}", "nowhere"},   {"{scale: [[0, 1]]}", "needs a path"},
        {"{path: '', alpha: [[0, 1]]}", "no component"},   {"{path: '', scale: [[1, 1], [0, 2]]}", "order"},
        {"{path: '', scale: [[0, 1, wobbly]]}", "wobbly"}, {"{path: '', size: [[0, 1]]}", "size"},
    };
    for (const auto& [track, complaint] : cases) {
        const std::string yaml = "ClipPlayer: {clips: [{name: a, tracks: [" + track + "]}]}";
        EXPECT_THAT([&] { Build(yaml); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
