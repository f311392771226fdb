#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/ui/layout.h"

namespace engine {

class Fields;
struct UiMesh;

// Characters, each with the colour that a tag gave it.
struct StyledText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;

    static StyledText FromPlain(std::string_view text);
    // Anything that is not a well-formed colour tag stays in the text.
    static StyledText FromTagged(std::string_view text);
};

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a name such as "red".
std::optional<Color> ParseColorName(std::string_view text);

struct TextStyle {
    float size = 40;
    // The least size to shrink to; 0 never shrinks.
    float minSize = 0;
    // From one line to the next, in sizes.
    float lineHeight = 1.25f;
    Alignment alignment = Alignment::Center;
    bool wraps = true;

    void Describe(Fields& fields);
};

// Widths and offsets are in canvas units, and shrink with the text.
struct TextEffects {
    static constexpr Color INK = Color::FromBytes(0x23, 0x20, 0x3A);

    float outline = 0;
    Color outlineColor = INK;
    Vec2 shadow;
    Color shadowColor = INK;

    void Describe(Fields& fields);
};

// A text set in a box whose bottom left corner is the origin.
struct TextLayout {
    struct Letter {
        char32_t character = 0;
        // On the baseline.
        Vec2 origin;
        float advance = 0;
        int line = 0;
        std::optional<Color> color;
    };

    // One for each character, blanks and line ends included.
    std::vector<Letter> letters;
    // After shrinking.
    float size = 0;
    // Of the block of lines: its bottom left, and its size.
    Vec2 corner;
    Vec2 extent;
    int lineCount = 0;
    bool overflows = false;
};

TextLayout LayOutText(const StyledText& text, const TextStyle& style, const Vec2& box);

// Adds the shadows, then the outlines, then the letters, so that no outline covers a neighbour. `fullSize` is the
// size that the effects were given for.
void BuildTextMesh(const TextLayout& layout, const TextEffects& effects, float fullSize, const Vec2& corner,
                   UiMesh& mesh);

}  // namespace engine
