/*
 * Writes a tiny content folder, packs it, and inspects the sprites and windows that come out, or
 * the message of the failure. Pack is the usual way in: it replaces both recipe files, makes a new
 * packer, and runs the sprites before the windows that refer to them. The lettering test skips the
 * folder and compares two rendered drawings directly.
 */
#include "pack/scenes/windows.h"

#include <gmock/gmock.h>

#include "engine/assets/prefab.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "pack/packer.h"
#include "pack/pictures/sprites.h"
#include "pack/pictures/svg.h"
#include "support/fixtures/engine_test.h"

namespace pack {
namespace {

using namespace engine;

class WindowRecipesTest : public test::EngineTest {
protected:
    WindowRecipesTest() {
        // The drawing is a template: a share of 0.5 makes the rectangle 10 high, which fills the
        // upper half of the 20 and leaves the lower half clear.
        Put("sprites/tile.svg", R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">
            <rect width="30" height="${20 * share}" fill="${face}"/></svg>)");
    }

    void Put(std::string_view file, std::string_view text) {
        ASSERT_TRUE(WriteFile(JoinPath(content.Path(), file), AsBytes(text)));
    }

    void Pack(std::string_view sprites, std::string_view window) {
        Put("sprites/list.yaml", sprites);
        Put("windows/sample.yaml", window);
        // A new packer for each call, so nothing packed for one case is remembered in the next.
        packer = std::make_unique<Packer>(PackerFolders{.content = content.Path(), .output = dataFolder.Path()});
        // Sprites come first, because a window looks them up by name and may take its size from
        // them.
        PackSprites(*packer);
        PackWindows(*packer);
    }

    // Fractions run across the sprite's part of the texture, and the second one counts upwards:
    // for the half-filled tile, 0.51 meets the colour and 0.49 the clear part.
    static Color ColorAt(const Sprite& sprite, const Vec2& fractions) {
        const Vec2 pixel = (sprite.Uv().Min() + sprite.Uv().Size() * fractions) * sprite.GetTexture()->Size();
        return sprite.GetTexture()->GetPicture().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    TemporaryFolder content;
    std::unique_ptr<Packer> packer;
};

TEST_F(WindowRecipesTest, OneDrawingGivesSeveralSpritesThatAWindowFindsByName) {
    Pack(R"(
        atlas: sample
        sprites:
          - repeat: [{tone: red, face: "#FF0000"}, {tone: blue, face: "#0000FF"}]
            name: "tile_${tone}"
            svg: tile.svg
            with: {face: $face, share: 0.5}
            border: [4, 6])",
         "children: [{at: top, Image: tile_red}, {size: 9, Image: sample/tile_blue}]");
    const auto images = LoadBuiltIn<Prefab>("data/ui/sample.prefab")->Instantiate().GetAllInChildren<Image>();
    ASSERT_EQ(images.size(), 2u);
    // The first image gives no size and gets that of its drawing. The second is found by atlas and
    // name together.
    EXPECT_EQ(images[0]->GetRect().Size(), Vec2(30, 20));
    EXPECT_EQ(images[0]->GetSprite()->Border(), Vec4(4, 6, 4, 6));
    // Points close to the corners and to the middle line would show a drawing that is shifted,
    // flipped or mixed up with its neighbour.
    EXPECT_EQ(ColorAt(*images[0]->GetSprite(), {0.01f, 0.99f}), (Color{1, 0, 0}));
    EXPECT_EQ(ColorAt(*images[1]->GetSprite(), {0.99f, 0.51f}), (Color{0, 0, 1}));
    EXPECT_EQ(ColorAt(*images[1]->GetSprite(), {0.5f, 0.49f}).a, 0);
}

TEST_F(WindowRecipesTest, LetteringIsSetInTheGamesFontWhateverTheDrawingSays) {
    const auto draw = [](std::string_view attributes) {
        const auto svg = fmt::format("<text y='40' font-size='40' {}>Win</text>", attributes);
        return RenderSvg(Packer({}), ComposeSvg(Packer({}), Value::Map{{"size", 100}, {"draw", svg}}), {}).pixels;
    };
    // Equal pixels mean that the font-family had no effect.
    EXPECT_TRUE(draw("") == draw("font-family='monospace'"));
}

TEST_F(WindowRecipesTest, MistakesNameTheirFileAndLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"atlas: a\nsprites:\n- {name: s, size: 8, draw: <rect}", "{}", "sprites/list.yaml:3"},
        {"atlas: a\nsprites:\n- {name: s, size: 8, border: 4}", "{}", "sprites/list.yaml:3"},
        {"atlas: a\nsprites:\n- {name: s, svg: tile.svg}", "{}", "sprites/list.yaml:3"},
        {"atlas: a\nsprites:\n- {name: s, size: 8}\n- {name: s, size: 9}", "{}", "sprites/list.yaml:4"},
        {"{}", "children:\n- {Image: nowhere}", "windows/sample.yaml:2"},
        {"{}", "children:\n- {at: top}", "windows/sample.yaml:2"},
        {"{}", "children:\n- {at: above, size: 1}", "windows/sample.yaml:2"},
        {"{}", "children:\n- {Text: {sise: 1}}", "windows/sample.yaml:2"},
    };
    for (const auto& [sprites, window, place] : cases) {
        EXPECT_THAT([&] { Pack(sprites, window); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(place)))
            << sprites << window;
    }
}

}  // namespace
}  // namespace pack
