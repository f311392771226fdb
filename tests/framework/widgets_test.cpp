/*
 * Drives the UI widgets through a running engine and checks what a player would notice: where
 * cells stand, which taps arrive, what gets freed. A test builds its widgets from a YAML layout,
 * feeds them presses and ticks, then reads back positions, scales or recorded callbacks. Screen
 * positions count from the lower left corner of a 1080 by 1920 screen unless a test sets another
 * height, so the middle is (540, 960), and many expected numbers follow from that and the layout's
 * sizes.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/effects/random_generate_object.h"
#include "framework/util.h"
#include "framework/widgets/guide.h"
#include "framework/widgets/scroll_view_helper.h"
#include "framework/widgets/ui_3d_effect.h"
#include "framework/widgets/ui_actions.h"
#include "framework/widgets/ui_list.h"
#include "framework/widgets/ui_switch.h"
#include "support/fixtures/ui_test.h"

namespace framework {
namespace {

using namespace engine;
using testing::ElementsAre;

class WidgetsTest : public test::UiTest {
protected:
    // The loop starts at 1 since Press already stands at `from`, and its last step lands on `to`
    // itself. Fewer ticks over the same way make a faster flick.
    void Drag(const Vec2& from, const Vec2& to, int ticks) {
        Press(from);
        for (int i = 1; i <= ticks; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(ticks)));
        Release();
    }

    // Under the game's own root, where a world unit is 192 canvas units.
    void UseWindowRoot() {
        // An orthographicSize of 5 is half the view's height, so 10 world units span 1920 canvas
        // units. This replaces the fixture's `canvas`, so tests call it before they build their
        // widgets.
        canvas = Build(R"(
            children:
              - {name: eye, position: [0, 0, -100], Camera: {orthographic: true, orthographicSize: 5}}
              - {name: canvas, Canvas: {camera: ../eye}, CanvasScaler: })")
                     .Find("canvas");
        Tick();
    }
};

class ListTest : public WidgetsTest {
protected:
    // With a padding of 10 the items of 190 repeat every 200, which is the step in the expected
    // corners.
    void Fill(std::string_view fields, int itemCount) {
        list = Show("{size: [600, 500], UIList: " + std::string(fields) + ", children: [{name: item, size: 190}]}")
                   .Get<UIList>();
        // A cell may not be shown twice without a hide between, or emplace finds the index taken.
        // The hide callback checks the reverse.
        const auto onShow = [this](int index, Node& cell) { EXPECT_TRUE(shown.emplace(index, &cell).second); };
        list->Init(
            "item", itemCount, onShow, [this](int index, Node&) { EXPECT_EQ(shown.erase(index), 1u); }, true);
    }

    // `shown` must not be empty here, since an empty map has no first or last entry to read.
    std::pair<int, int> ShownRange() const { return {shown.begin()->first, shown.rbegin()->first}; }
    Vec2 CornerOf(int index) const { return shown.at(index)->Get<RectTransform>()->WorldCorners()[1]; }

    // The list's top left corner on the screen.
    static constexpr Vec2 ORIGIN{240, 1210};
    Handle<UIList> list;
    std::map<int, Node*> shown;
};

TEST_F(ListTest, AThousandItemsScrollWithAFewCells) {
    Fill("{count: 3, xPadding: 10, yPadding: 10}", 1000);
    // Rows start at 0, 200 and 400 in a list 500 high, so three rows of three are shown. Item 4 is
    // in row 1, column 1.
    EXPECT_EQ(ShownRange(), std::pair(0, 8));
    EXPECT_EQ(CornerOf(4), ORIGIN + Vec2(200, -200));

    // The drag alone covers 450 pixels, which would leave item 6 first. Getting past 15 needs the
    // list to glide on after the release.
    Drag({540, 750}, {540, 1200}, 10);
    RunFor(4);
    EXPECT_GT(ShownRange().first, 15);
    list->JumpToIndex(500);
    // 500 / 3 is row 166, and that row starts with item 498.
    EXPECT_EQ(CornerOf(498), ORIGIN);
    list->JumpToIndex(999);
    EXPECT_EQ(ShownRange(), std::pair(993, 999));
    // Item 999 is alone in the last row. Scrolling stops where the content ends, so the row's step
    // of 200 fills the bottom of the 500 and its top is 300 down.
    EXPECT_EQ(CornerOf(999), ORIGIN + Vec2(0, -300));
    list->JumpToHead();
    EXPECT_EQ(shown.at(0)->Name(), "cell_0");
    // Between two steps the list can touch four rows at once, so 12 cells serve a thousand items.
    EXPECT_LE(list->GetNode().Find("Content")->ChildCount(), 12);
}

TEST_F(ListTest, ItFillsColumnsWhenHorizontalAndFollowsItsCount) {
    Fill("{moveDirection: horizontal, count: 2, xPadding: 10, yPadding: 10}", 10);
    EXPECT_EQ(CornerOf(3), ORIGIN + Vec2(200, -200));
    // Ten items make five columns, 1000 wide. The last 600 of that are columns 2 to 4, items 4 to
    // 9.
    list->JumpToRear();
    EXPECT_EQ(ShownRange(), std::pair(4, 9));

    list->ResizeContent(3, true);
    EXPECT_TRUE(shown.empty());
    // Three items take 400 of the 600, so there is nothing to scroll and the rear is the same
    // place as the head.
    list->JumpToRear();
    EXPECT_EQ(CornerOf(0), ORIGIN);
    EXPECT_EQ(ShownRange(), std::pair(0, 2));

    list->Init("missing", 5, {}, {}, true);
    EXPECT_TRUE(log.Contains("FindChild failed"));
    EXPECT_EQ(list->GetNode().Find("Content/cell_0"), nullptr);
}

TEST_F(WidgetsTest, TheCarouselSnapsToTheNextCardAndNeverToOneOutOfReach) {
    auto& carousel = *Show(R"(
        size: [1080, 900]
        ScrollView: {content: Viewport/Content, horizontal: true, vertical: false}
        ScrollViewHelper: {cellSize: [500, 800], space: 50, centerDeltaPos: 40}
        children:
          - {name: CellTemplate, size: [500, 800], ScrollViewCell: {centerScale: 1.2}}
          - {name: Viewport, children: [{name: Content, at: left, size: 100}]})")
                          .Get<ScrollViewHelper>();
    const auto cells = carousel.InitContent(4, 1);
    std::vector<int> centred;
    for (int i = 0; i < 4; ++i) cells[i]->OnCenterEnter.Add([&centred, i] { centred.push_back(i); });
    const auto screenX = [&](int index) { return cells[index]->GetRect().WorldCenter().x; };

    Drag({700, 960}, {600, 960}, 30);
    for (int i = 0; i < 240; ++i) {
        const float before = carousel.ContentRT()->AnchoredPosition().x;
        Tick();
        // This bounds moves to the left, the way to card 1: the snap has to glide there, not jump.
        ASSERT_LE(before - carousel.ContentRT()->AnchoredPosition().x, 10.01f);
    }
    EXPECT_NEAR(screenX(1), 540, 0.5);
    // One pitch of 500 + 50 to the left, and pushed out by the centerDeltaPos of 40 on top.
    EXPECT_NEAR(screenX(0), 540 - 550 - 40, 0.5);
    EXPECT_NEAR(cells[1]->GetNode().LocalScale().x, 1.2, 0.01);
    EXPECT_EQ(cells[0]->GetNode().LocalScale().x, 1);

    // 900 pixels is more than one and a half cards, yet card 2 must be the one to settle. Further
    // cards may report on the way, so just the last report is fixed.
    Drag({1000, 960}, {100, 960}, 8);
    RunFor(5);
    EXPECT_NEAR(screenX(2), 540, 0.5);
    EXPECT_THAT(std::set(centred.begin(), centred.end()), testing::IsSupersetOf({0, 1, 2}));
    EXPECT_EQ(centred.back(), 2);
}

TEST_F(WidgetsTest, TheTutorialHoleShrinksOntoItsTargetAndOnlyLetsThatBeTapped) {
    UseWindowRoot();
    Node& window = Show(R"(
        children:
          - {name: target, pos: [200, -300], size: [160, 120], Button: }
          - {name: other, pos: [-200, -300], size: 160, Button: }
          - {name: mask, Image: {material: mat/guide_hole}, Guide: })");
    std::vector<std::string> tapped;
    for (const std::string name : {"target", "other"}) {
        Util::AddButtonClickEventListener(window, name, [&tapped, name] { tapped.push_back(name); });
    }
    auto& guide = *Util::FindChild<Guide>(window, "mask");
    // Taken before Init, so the checks below hold only if the guide writes to this same material.
    const Material& hole = *guide.GetNode().Get<Image>()->GetMaterial();
    const Vec2 centre = guide.Init(Util::FindChild<RectTransform>(window, "target"), canvas->Get<Canvas>());
    EXPECT_LT(glm::distance(centre, Vec2(200, -300)), 0.1f);
    // The hole starts out reaching the canvas corner farthest from the target: from (200, -300) to
    // (-540, 960) is 740 across and 1260 up. It ends around the 160 by 120 button, whose half
    // diagonal is hypot(80, 60) = 100.
    EXPECT_NEAR(hole.GetFloat("_Silder"), std::hypot(740, 1260), 0.5);
    RunFor(1.5f);
    EXPECT_NEAR(hole.GetFloat("_Silder"), 100, 2);

    // `other` is at (340, 660) on the screen and `target` at (740, 660). Init without a target
    // closes the hole, so the third tap is stopped as well.
    Tap({340, 660});
    Tap({740, 660});
    guide.Init();
    Tap({740, 660});
    EXPECT_THAT(tapped, ElementsAre("target"));
    EXPECT_EQ(hole.GetFloat("_Silder"), 0);
}

TEST_F(WidgetsTest, CoinsReachTheirCounterInAboutASecondAndAreClearedAwayLater) {
    UseWindowRoot();
    Node& window = Show(R"(
        children:
          - {name: counter, at: top, size: 80}
          - {name: coins, size: 10, RandomGenerateObject: , children: [{name: ItemTemplate, size: 60, Image: }]})");
    auto& coins = *Util::FindChild<RandomGenerateObject>(window, "coins");
    const auto flying = [&] { return coins.GetNode().GetAllInChildren<Image>().size(); };
    const Flight flight{.accelerate = 0.5f,
                        .stayTime = {0.3f, 0.4f},
                        .scaleSpeed = 5,
                        .deleteRadius = 0.1f,
                        .initRandomRange = 100,
                        .scaleSize = Vec3(1)};
    for (int round = 0; round < 2; ++round) {
        coins.Init(0.1f, 5, window.Find("counter"), flight);
        coins.Begin();
        // One coin starts inside Begin and the others follow 0.1 seconds apart, so the fifth is
        // out at 0.4.
        EXPECT_EQ(flying(), 1u);
        RunFor(0.45f);
        EXPECT_EQ(flying(), 5u);
        EXPECT_TRUE(RunUntil([&] { return flying() == 0; }, 1));
        // The template and five coins, which stay as children after they stop counting as flying.
        // The second round must not add five more.
        EXPECT_EQ(coins.GetNode().ChildCount(), 6);
    }

    coins.Init(0, 70, window.Find("counter"), {.stayTime = Vec2(100)});
    coins.Begin();
    RunFor(31);
    EXPECT_EQ(flying(), 50u);
    window.Find("counter")->Destroy();
    RunFor(30);
    EXPECT_EQ(coins.GetNode().ChildCount(), 1);
}

TEST_F(WidgetsTest, A3DViewHasARigOfItsOwnAndFreesOnlyItsOwnTexture) {
    Node& original = Show("{size: [200.7, 300], RawImage: , UI3DEffect: {layer: 15}}");
    EXPECT_FALSE(original.IsActiveSelf());
    auto& first = *original.Get<UI3DEffect>();
    auto& second = *original.Clone(canvas).Get<UI3DEffect>();
    const Handle<Node> replaced = &Node::Create("replaced");
    const Handle<Node> figure = &Node::Create("figure");
    second.SetRenderObject(replaced, {});
    second.SetRenderObject(figure, {0, -2, 8});
    // `first` now borrows the texture that `second` made, and recycling `first` must leave it
    // whole.
    first.SetRenderTexture(second.RenderTarget());
    first.Recycle();
    Tick();
    EXPECT_TRUE(second.GetNode().IsActiveSelf() && !replaced);
    // The offset (0, -2, 8) counts from a rig at (40, 9999, 0), away from the x of 0 that the
    // third view gets below.
    EXPECT_EQ(figure->Position(), Vec3(40, 9997, 8));
    EXPECT_EQ(figure->Parent()->Get<Camera>()->layerMask, 1u << figure->Layer());
    // A width of 200.7 is cut to whole pixels, not rounded to 201.
    EXPECT_EQ(original.Get<RawImage>()->GetTexture()->Size(), Vec2(200, 300));

    // A weak_ptr does not keep the texture alive, so it expires once the last owner lets go.
    const std::weak_ptr<Texture> texture = second.RenderTarget();
    original.Destroy();
    second.Recycle();
    Tick();
    EXPECT_TRUE(texture.expired() && !figure);

    Node& third = Show("{size: 10, RawImage: , UI3DEffect: }");
    third.Get<UI3DEffect>()->SetRenderObject(&Node::Create("next"), {});
    EXPECT_EQ(Use<Scene>().Find("next")->Position().x, 0);
    // Destroyed without a Recycle, the last view must still take the ui_effect_render_object node
    // with it.
    third.Destroy();
    Tick();
    EXPECT_EQ(Use<Scene>().Find("ui_effect_render_object"), nullptr);
}

TEST_F(WidgetsTest, AToggleFlipsOnClicksAndOnlyThenTellsItsListeners) {
    Node& node = Show("{size: 200, Button: , UIToggle: {on: a, off: b}, children: [{name: a}, {name: b}]}");
    std::vector<bool> heard;
    node.Get<UIToggle>()->AddEventListener([&](bool isOn) { heard.push_back(isOn); });
    Tap({540, 960});
    EXPECT_TRUE(node.Find("a")->IsActiveSelf() && !node.Find("b")->IsActiveSelf());
    Tap({540, 960});
    // SetOn changes the state without a callback, so `heard` keeps just the two clicks.
    node.Get<UIToggle>()->SetOn(true);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(WidgetsTest, PulsingAndBlinkingGoOnUntilTheyAreStopped) {
    Node& node = Show("{size: 100, Image: , UIFade: , UIScaleAction: {time: 0.25}}");
    node.Get<UIFade>()->DoFade();
    RunFor(2.75f);
    EXPECT_NEAR(node.Get<Image>()->Alpha(), 0.75, 0.001);
    EXPECT_NEAR(node.LocalScale().x, 1.2, 0.01);

    node.Get<UIFade>()->StopFade();
    node.Get<UIScaleAction>()->SetEnabled(false);
    // The extra time shows that nothing moves the values again after they went back to 1.
    RunFor(0.1f);
    EXPECT_EQ(node.Get<Image>()->Alpha(), 1);
    EXPECT_EQ(node.LocalScale().x, 1);
}

TEST_F(WidgetsTest, ATopBarClearsTheNotchAndAFlippedImageIsMirrored) {
    for (const auto& [height, drop] : {std::pair(1440, 0), std::pair(2160, 69), std::pair(2340, 121)}) {
        settings.screenHeight = height;
        Restart();
        Node& bar = Build("{RectTransform: , IphonexAdpater: }");
        Tick();
        EXPECT_NEAR(bar.Get<RectTransform>()->AnchoredPosition().y, -drop, 0.5) << height;
    }
    for (const auto& [direction, corner] :
         {std::pair("horizontal", Vec2(50, -50)), std::pair("vertical", Vec2(-50, 50)), std::pair("both", Vec2(50))}) {
        // Vertex 0 of an unflipped square of 100 is its lower left corner, (-50, -50). A
        // horizontal flip negates x, a vertical one y.
        Node& image = Build(std::string("{RectTransform: , Image: , UIImageFlip: {direction: ") + direction + "}}");
        EXPECT_EQ(image.Get<Image>()->GetMesh().vertices[0].position, corner) << direction;
    }
}

}  // namespace
}  // namespace framework
