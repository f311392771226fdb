/*
 * Draws interfaces offscreen and compares single pixels with expected colours. A test shows a
 * tree, calls Draw, which ticks, renders and copies the pixels into the fixture, and then asks
 * Shows about points of that last picture, so a change needs another Draw before it can be seen.
 */
#include "engine/host/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "support/fixtures/ui_test.h"

namespace engine {
namespace {

class UiDrawingTest : public test::UiTest {
protected:
    void Draw() {
        Tick();
        renderer.Draw(WIDTH, HEIGHT, {0, 0, WIDTH, HEIGHT});
        picture = renderer.ReadPixels();
    }

    bool Shows(const Vec2& screen, const Color& expected) const {
        // Two canvas units make one pixel, and rows count from the bottom. Alpha is left out of
        // the comparison.
        const Color gap = picture.At(FloorToInt(screen.x / 2), FloorToInt(screen.y / 2)) - expected;
        return glm::length(Vec3(gap.r, gap.g, gap.b)) < 0.03f;
    }

    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    static constexpr Color RED{1, 0, 0};
    static constexpr Color BLUE{0, 0, 1};

    // Comes before the renderer, so it is constructed first and destroyed last.
    Window window{{.width = WIDTH, .height = HEIGHT, .offscreen = true}};
    FrameRenderer renderer;
    Picture picture;
};

TEST_F(UiDrawingTest, FillsMasksGroupsAndGreyShow) {
    Show(R"(
        Image: {color: "#000000"}
        children:
          - {at: bottomLeft, size: 200, Image: {fill: clockwise, amount: 0.375}}
          - {at: bottomRight, size: 200, Image: {fill: left, amount: 0.25}}
          - {size: 100, RectMask: , CanvasGroup: {alpha: 0.5}, children: [{size: 400, Image: }]}
          - {at: topLeft, size: 100, Button: {interactable: false}, children: [{Image: {color: "#FF0000"}}]})");
    Draw();
    // Clockwise from the top, 0.375 is 135 degrees: {190, 30} lies at about 128 and is lit, {170,
    // 10} at about 142 and is dark. The disabled button turns its red picture into grey 0.3.
    const std::pair<Vec2, float> lights[] = {{{110, 190}, 1},    {{190, 30}, 1},   {{170, 10}, 0},
                                             {{90, 190}, 0},     {{1040, 100}, 1}, {{1020, 100}, 0},
                                             {{580, 960}, 0.5f}, {{600, 960}, 0},  {{50, 1870}, 0.3f}};
    for (const auto& [point, light] : lights) {
        EXPECT_TRUE(Shows(point, {light, light, light})) << point.x << ", " << point.y;
    }
}

TEST_F(UiDrawingTest, ASlicedBarKeepsItsEndsAsItFills) {
    Picture pixels(60, 60, RED);
    pixels.Paste(Picture(20, 20, BLUE), 20, 20);
    Image& bar = *Show("{at: bottomLeft, size: [1000, 100], Image: {fill: right, amount: 0.5}}").Get<Image>();
    bar.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(pixels), Rect{0, 0, 1, 1}, Vec2(60), Vec4(20)));
    Draw();
    EXPECT_TRUE(Shows({10, 50}, RED));
    EXPECT_TRUE(Shows({50, 50}, BLUE));
    EXPECT_TRUE(Shows({450, 50}, BLUE));
    // The fill shortens the bar to 500 and its right end moves along, taking 480 to 500; a bar
    // merely cut off would be blue here.
    EXPECT_TRUE(Shows({490, 50}, RED));
    EXPECT_FALSE(Shows({510, 50}, RED));
}

TEST_F(UiDrawingTest, AnOutlineIsAsWideAsAskedAndSharpAtAnyScale) {
    Node& backdrop = Show(R"({Image: {color: "#0000FF"}})");
    for (const float size : {40.0f, 400.0f}) {
        // Both letters end up at a size of 400, one of them enlarged tenfold.
        Node& text =
            Show(fmt::format(R"({{scale: {}, Text: {{text: I, size: {}, outline: {}, outlineColor: "#F00"}}}})",
                             400 / size, size, size / 10));
        text.SetParent(&backdrop);
        Draw();
        int outline = 0;
        int blurred = 0;
        for (float x = 0; x < 1080; x += 2) {
            outline += Shows({x, 960}, RED);
            blurred += !Shows({x, 960}, RED) && !Shows({x, 960}, BLUE) && !Shows({x, 960}, WHITE);
        }
        // Each side is 40 units or 20 pixels wide, and the row crosses two sides.
        EXPECT_NEAR(outline, 40, 3) << size;
        // One mixed pixel for each of the four edges, blue to red and red to white on either side.
        EXPECT_LE(blurred, 4) << size;
        text.Destroy();
    }
}

TEST_F(UiDrawingTest, AListOfLabelledCellsCostsNoMoreDrawCallsThanOne) {
    Node& grid = Show(R"(
        GridLayout: {cell: 200}
        children: [{size: 180, Image: , children: [{Text: {text: Buy, outline: 4, shadow: [0, -4]}}]}])");
    Draw();
    const int forOne = renderer.Stats().drawCalls;
    for (int i = 0; i < 30; ++i) grid.Child(0).Clone(&grid);
    Draw();
    EXPECT_EQ(renderer.Stats().drawCalls, forOne);
}

}  // namespace
}  // namespace engine
