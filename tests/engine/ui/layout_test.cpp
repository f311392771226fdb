/*
 * Checks where layout puts nodes, as screen rectangles measured from the lower left. Positions
 * come from anchors, pivots and margins in YAML, from moves and changes of parent, and from groups
 * that arrange and measure their children. Groups catch up on a tick, so their tests tick after a
 * change before measuring.
 */
#include "engine/ui/layout.h"

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "support/fixtures/ui_test.h"

namespace engine {
namespace {

class LayoutTest : public test::UiTest {
protected:
    static RectTransform& RectOf(Node& node, std::string_view path = "") {
        return *node.Find(path)->Get<RectTransform>();
    }

    static void ExpectAt(Node& node, std::string_view path, const Rect& expected) {
        const Rect actual = ScreenRect(RectOf(node, path));
        EXPECT_LT(glm::distance(Vec4(actual.Min(), actual.Size()), Vec4(expected.Min(), expected.Size())), 0.1f)
            << node.Name() << '/' << path << " is " << actual.width << " by " << actual.height << " at " << actual.x
            << ", " << actual.y;
    }
};

TEST_F(LayoutTest, TheShorthandPlacesNodes) {
    // Margins read left, bottom, right, top: 1080 - 10 - 30 = 1040 wide, 1920 - 20 - 40 = 1860
    // high. The last case turns about the middle of its left edge, {0, 960}, so its length of 200
    // runs upwards from there.
    const std::pair<const char*, Rect> cases[] = {
        {"{}", {0, 0, 1080, 1920}},
        {"{margin: [10, 20, 30, 40]}", {10, 20, 1040, 1860}},
        {"{size: 100}", {490, 910, 100, 100}},
        {"{at: topRight, size: [200, 100], margin: 20}", {860, 1800, 200, 100}},
        {"{at: bottom, size: [fill, 100], margin: [40, 10], pos: [0, 5]}", {40, 15, 1000, 100}},
        {"{at: [0.25, 0], pivot: center, size: 40}", {250, -20, 40, 40}},
        {"{at: left, size: [200, 100], rotation: 90}", {-50, 960, 100, 200}},
    };
    for (const auto& [yaml, expected] : cases) {
        SCOPED_TRACE(yaml);
        ExpectAt(Show(yaml), "", expected);
    }
}

TEST_F(LayoutTest, AMoveOfTheNodeSurvivesResizingCloningAndAnotherParent) {
    Node& panel = Show("{at: bottomLeft, size: 400, children: [{name: coin, at: topRight, size: 20}]}");
    Node& coin = *panel.Find("coin");
    coin.SetPosition({300, 350, 0});
    // The coin hangs by its upper right corner from that of the panel, at {400, 400}.
    EXPECT_EQ(RectOf(coin).AnchoredPosition(), Vec2(-100, -50));

    coin.SetPosition({380, 380, 0});
    RectOf(panel).SetSizeDelta({600, 500});
    // Now 20 in from the corner, the coin follows it to {600, 500}: 600 - 20 - 20 = 560 and 500 -
    // 20 - 20 = 460.
    ExpectAt(coin, "", {560, 460, 20, 20});
    ExpectAt(coin.Clone(&panel), "", {560, 460, 20, 20});

    coin.SetParent(canvas, Keep::World);
    ExpectAt(coin, "", {560, 460, 20, 20});
    coin.SetParent(&panel, Keep::World);
    // Keeping the local values gives the same offset from the canvas's corner, 1080 - 20 - 20 =
    // 1040.
    coin.SetParent(canvas, Keep::Local);
    ExpectAt(coin, "", {1040, 1880, 20, 20});
}

TEST_F(LayoutTest, AWindowMadeWithoutAParentFillsTheCanvasOnceItIsOnIt) {
    Node& window = Show("{children: [{name: bar, at: top, size: [fill, 100]}]}").Clone();
    // Stretching refers to the parent, so the canvas has to be set first.
    window.SetParent(canvas);
    window.ResetLocalPose();
    RectOf(window).Stretch();
    ExpectAt(window, "bar", {0, 1820, 1080, 100});
}

TEST_F(LayoutTest, TheWindowRootGrowsAlongOneAxisAndIsTenUnitsHigh) {
    // The canvas never gets smaller than 1080 by 1920 here: the tall screen adds height, while
    // 1080 by 1440 pixels adds width, 1920 * 1080 / 1440 = 1440.
    for (const auto& [height, size] : {std::pair(2400, Vec2(1080, 2400)), std::pair(1440, Vec2(1440, 1920))}) {
        settings.screenHeight = height;
        Restart();
        Node& root = LoadBuiltIn<Prefab>("data/ui/ui_root.prefab")->Instantiate();
        Tick();
        const RectTransform& rect = root.GetInChildren<Canvas>()->GetRect();
        EXPECT_LT(glm::distance(rect.Size(), size), 0.01f);
        EXPECT_NEAR(rect.WorldCorners()[1].y - rect.WorldCorners()[0].y, 10, 0.001f);
        EXPECT_LT(glm::distance(ScreenToLocal(rect, Screen::Size()), size / 2.0f), 0.01f);
        ExpectAt(rect.GetNode(), "", {0, 0, 1080, static_cast<float>(height)});
    }
}

TEST_F(LayoutTest, NestedGroupsFollowTheirChildrenWithinOneTick) {
    Node& list = Show(R"(
        at: topLeft
        size: [300, 0]
        ColumnLayout: {spacing: 10, padding: 5, align: topLeft}
        SizeFitter: {height: true}
        children:
          - {name: frame, IgnoreLayout: }
          - name: grid
            size: [210, 0]
            GridLayout: {cell: 100, spacing: 10}
            SizeFitter: {height: true}
            children: [{repeat: 3, name: "cell${i}", size: 80}]
          - {name: footer, size: [50, 20]})");
    Tick();
    // Two cells fit a row of 210, so three make the grid 210 high and the list 5 + 210 + 10 + 20 +
    // 5 = 250. The frame stays out of the column and fills the whole list.
    ExpectAt(list, "frame", {0, 1670, 300, 250});
    ExpectAt(list, "grid/cell2", {15, 1715, 80, 80});
    ExpectAt(list, "footer", {5, 1675, 50, 20});

    list.Find("grid/cell0")->Destroy();
    Tick();
    // The two cells left share one row, so this one moves to the right column and the grid shrinks
    // to 100.
    ExpectAt(list, "grid/cell2", {125, 1825, 80, 80});
    ExpectAt(list, "footer", {5, 1785, 50, 20});

    list.Find("grid")->SetActive(false);
    Tick();
    // A hidden child takes its spacing with it, leaving 5 + 20 + 5 = 30.
    ExpectAt(list, "", {0, 1890, 300, 30});
}

TEST_F(LayoutTest, ARowStaysCentredAsItsTextGrows) {
    Node& row = Show(R"(
        RowLayout: {spacing: 10}
        children:
          - {name: icon, size: 50}
          - {name: price, size: 50, Text: {text: "1"}, SizeFitter: {width: true}})");
    Text& price = *row.GetInChildren<Text>();
    Tick();
    price.SetText("123 456");
    Tick();
    EXPECT_EQ(price.Layout().lineCount, 1);
    EXPECT_GT(price.GetRect().Size().x, 120);
    EXPECT_NEAR(ScreenRect(RectOf(row, "icon")).x, 1080 - ScreenRect(price.GetRect()).Max().x, 0.01f);
}

}  // namespace
}  // namespace engine
