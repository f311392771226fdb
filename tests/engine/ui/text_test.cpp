/*
 * Sets strings on a text and reads back its line breaks, chosen size, colours and glyph textures.
 * A change of string or box shows in the next reading without a tick in between.
 */
#include "engine/ui/text/text.h"

#include "engine/base/strings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/glyph_cache.h"
#include "support/fixtures/ui_test.h"

namespace engine {
namespace {

class TextTest : public test::UiTest {
protected:
    // With a bar between the lines.
    static std::string Lines(const Text& text) {
        std::u32string lines;
        int line = 0;
        for (const TextLayout::Letter& letter : text.Layout().letters) {
            // The exchange stores the new line number and hands back the old one, so a bar goes in
            // where the two differ.
            if (std::exchange(line, letter.line) != letter.line) lines += U'|';
            lines += letter.character;
        }
        return EncodeUtf8(lines);
    }
};

TEST_F(TextTest, LinesBreakByTheRulesOfBothLanguages) {
    // Four Chinese characters to the line.
    Text& text = *Show("{size: [400, 1000], Text: {size: 100}}").Get<Text>();
    // A comma may not begin a line, so it takes the character before it down; an opening bracket
    // may not end one; 12.5 stays whole. A word wider than the line is split, which counts as
    // overflowing though there is height to spare.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Forge a long blade", "Forge a |long |blade", false},
        {"铁砧竞技场", "铁砧竞技|场", false},
        {"合成角色，赚金币", "合成角|色，赚金|币", false},
        {"获得奖（双倍）", "获得奖|（双倍）", false},
        {"长度为12.5米", "长度为|12.5米", false},
        {"a\n\nb", "a\n|\n|b", false},
        {"WWWWWW", "WWWW|WW", true},
        {"", "", false},
    };
    for (const auto& [written, lines, overflows] : cases) {
        text.SetText(written);
        EXPECT_EQ(Lines(text), lines);
        EXPECT_EQ(text.Overflows(), overflows) << written;
    }
}

TEST_F(TextTest, ItShrinksNoMoreThanItMustAndNeverBelowItsLeastSize) {
    Text& text = *Show("{size: [300, 70], Text: {size: 60, minSize: 30}}").Get<Text>();
    text.SetText("开始");
    EXPECT_EQ(text.Layout().size, 60);
    text.SetText("开始新的战斗");
    // Six characters share 300 units, 50 each.
    EXPECT_NEAR(text.Layout().size, 50, 0.5f);
    EXPECT_FALSE(text.Overflows());
    // Twelve would need a size of 25 to fit one line, which is below the least size of 30.
    text.SetText("开始新的战斗开始新的战斗");
    EXPECT_EQ(text.Layout().size, 30);
    EXPECT_TRUE(text.Overflows());
    text.GetRect().SetSize({720, 70});
    EXPECT_EQ(text.Layout().size, 60);
}

TEST_F(TextTest, ColourTagsNestAndAnythingElseIsShownAsWritten) {
    Text& text = *Show("{Text: }").Get<Text>();
    text.SetText("a<color=#FF0000>b<color=blue>c</color>d</color>e");
    std::vector<std::optional<Color>> colors;
    for (const TextLayout::Letter& letter : text.Layout().letters) colors.push_back(letter.color);
    const Color red{1, 0, 0};
    // A closing tag brings back the colour outside it; letters outside both tags carry none.
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, red, Color{0, 0, 1}, red, {}}));
    text.SetPlain(true);
    EXPECT_EQ(text.ShownText(), text.GetText());

    text.SetPlain(false);
    for (const char* written : {"1 < 2", "</color>", "<color=#GG0000>x", "<color=#FF0000"}) {
        text.SetText(written);
        EXPECT_EQ(text.ShownText(), written);
    }
}

TEST_F(TextTest, MissingCharactersAreReported) {
    Text& text = *Show("{Text: {text: \"Zoë\\n×2 龋 한\"}}").Get<Text>();
    EXPECT_EQ(text.MissingCharacters(), "한");
}

TEST_F(TextTest, AFullPageOfGlyphsLeavesEveryTextWhole) {
    Text& first = *Show("{Text: {text: Anvil, size: 100}}").Get<Text>();
    const auto firstPage = first.GetMesh().texture;
    Text& text = *Show("{Text: {size: 100}}").Get<Text>();
    // Each round brings one new character, until the cache moves on to another page.
    for (char32_t next = U'一'; Use<GlyphCache>().Page() == firstPage; ++next) {
        text.SetText(EncodeUtf8(std::u32string{U'A', next}));
        text.GetMesh();
    }
    EXPECT_EQ(first.GetMesh().texture, firstPage);
    EXPECT_EQ(text.GetMesh().texture, Use<GlyphCache>().Page());
    const Rect letter = Use<GlyphCache>().Find(U'A', GlyphCache::Detail::Fine).uv;
    // A mesh has one texture, so the A, already on the first page, must be found on the new one
    // too. fract drops the whole part of the coordinate.
    EXPECT_TRUE(letter.Contains(glm::fract(text.GetMesh().vertices.front().uv)));
}

}  // namespace
}  // namespace engine
