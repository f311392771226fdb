/*
 * Turns characters into placed letters for a given box. LayOutText measures the text once with a
 * LineBreaker, has LargestThatFits try sizes on it, and then walks the chosen lines from the top
 * down, setting their characters on a baseline. Advances and line widths stay in font sizes, so
 * one measurement serves every size that is tried; multiplying by the size gives canvas units.
 */
#include "engine/ui/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_cache.h"

namespace engine {
namespace {

// In font sizes: the height of a single line, and how far above the baseline its middle is. Capitals, digits and
// Chinese characters all look centred there.
constexpr float LINE_BOX = 1.15f;
constexpr float MIDDLE = 0.375f;
// In canvas units, so that a box which was fitted to a text holds it in spite of rounding.
constexpr float SLACK = 0.01f;
// Each step halves the gap between a size that fits and one that does not: between 20 and 40,
// seven steps leave 20 / 128, or about 0.16.
constexpr int SHRINK_STEPS = 7;

bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

// Measures a text once, and breaks it into lines for any width. Lengths are in font sizes.
class LineBreaker {
public:
    struct Line {
        size_t first = 0;
        size_t end = 0;
        // Without the blanks at its end.
        float width = 0;
    };

    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        bool splitsWord = false;
    };

    // Keeps a reference to the text, which must outlive the breaker. Control characters such as
    // line ends keep an advance of 0. At the last character, text[i + 1] reads the terminating
    // null, which a string allows.
    explicit LineBreaker(const std::u32string& text) : _text(text), _breaks(text.size()), _advances(text.size()) {
        if (text.empty()) return;
        GlyphCache& glyphs = Use<GlyphCache>();
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] >= U' ')
                _advances[i] = glyphs.Advance(text[i]) + glyphs.GetFont().Kerning(text[i], text[i + 1]);
        }
        const std::vector<utf32_t> units(text.begin(), text.end());
        set_linebreaks_utf32(units.data(), units.size(), "zh", _breaks.data());
    }

    float Advance(size_t index) const { return _advances[index]; }

    // An empty text still gives one line of width 0, so TrySize can subtract 1 from the count. A
    // line end that closes the text adds no empty line after it.
    Lines Break(float room) const {
        Lines result;
        size_t first = 0;
        do {
            const Line line = NextLine(first, room, result.splitsWord);
            result.lines.push_back(line);
            result.width = std::max(result.width, line.width);
            first = line.end;
        } while (first < _text.size());
        return result;
    }

private:
    Line NextLine(size_t first, float room, bool& splitsWord) const {
        Line line{first, first};
        Line atLastBreak = line;
        for (float pen = 0; line.end < _text.size();) {
            const size_t index = line.end;
            pen += _advances[index];
            if (!IsBlank(_text[index])) {
                // Blanks skip this test and may hang past the edge. The first character of a line
                // is taken even when it is too wide, or Break would loop for ever.
                if (pen > room && index > first) {
                    // With no allowed break since the line began, the word is cut before this
                    // character; otherwise the line goes back to its last allowed break.
                    splitsWord |= atLastBreak.end == first;
                    return atLastBreak.end == first ? line : atLastBreak;
                }
                line.width = pen;
            }
            ++line.end;
            if (_breaks[index] == LINEBREAK_MUSTBREAK) break;
            if (_breaks[index] == LINEBREAK_ALLOWBREAK) atLastBreak = line;
        }
        return line;
    }

    const std::u32string& _text;
    std::vector<char> _breaks;
    std::vector<float> _advances;
};

struct Attempt {
    float size;
    LineBreaker::Lines broken;
    Vec2 extent;
    bool fits;
};

Attempt TrySize(const LineBreaker& breaker, const TextStyle& style, const Vec2& box, float size) {
    // The room is in font sizes: a box 400 wide at size 40 has room for about 10. Without
    // wrapping, only the breaks that the text demands remain.
    Attempt attempt{size, breaker.Break(style.wraps ? (box.x + SLACK) / size : INFINITY)};
    const auto furtherLines = static_cast<float>(attempt.broken.lines.size() - 1);
    attempt.extent = Vec2(attempt.broken.width, LINE_BOX + furtherLines * style.lineHeight) * size;
    // A split word counts as not fitting, so a text that may shrink does so before its words are
    // cut.
    attempt.fits = !attempt.broken.splitsWord && attempt.extent.x <= box.x + SLACK && attempt.extent.y <= box.y + SLACK;
    return attempt;
}

Attempt LargestThatFits(const LineBreaker& breaker, const TextStyle& style, const Vec2& box) {
    Attempt best = TrySize(breaker, style, box, style.size);
    if (best.fits || style.minSize <= 0 || style.minSize >= style.size) return best;
    best = TrySize(breaker, style, box, style.minSize);
    float tooLarge = style.size;
    // best always fits in here and tooLarge never does. If even the least size is too large, the
    // loop is skipped and that attempt is returned as it is.
    for (int step = 0; step < SHRINK_STEPS && best.fits; ++step) {
        Attempt attempt = TrySize(breaker, style, box, (best.size + tooLarge) / 2);
        if (attempt.fits) {
            best = std::move(attempt);
        } else {
            tooLarge = attempt.size;
        }
    }
    return best;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
    fields("size", size);
    fields("minSize", minSize);
    fields("lineHeight", lineHeight);
    DescribeAlignment(fields, alignment);
    fields("wrap", wraps);
    // TrySize divides by the size.
    fields.Require(size > 0, "the size of a text must be above 0");
}

TextLayout LayOutText(const StyledText& text, const TextStyle& style, const Vec2& box) {
    const LineBreaker breaker(text.characters);
    const Attempt best = LargestThatFits(breaker, style, box);
    const Vec2 alignment = AlignmentPoint(style.alignment);
    TextLayout layout{.size = best.size,
                      .corner = (box - best.extent) * alignment,
                      .extent = best.extent,
                      .overflows = !best.fits && !text.characters.empty()};
    layout.letters.reserve(text.characters.size());
    // At size 40 a single line is 46 high and its baseline lies 0.95 * 40 = 38 below the top, so 8
    // above the bottom. The middle of the letters is 15 higher, at 23, which is half the height.
    float baseline = layout.corner.y + best.extent.y - (LINE_BOX / 2 + MIDDLE) * best.size;
    for (const LineBreaker::Line& line : best.broken.lines) {
        // Each line is aligned by its own width. Blanks at its end are not in that width, so they
        // do not push it off centre.
        float pen = (box.x - line.width * best.size) * alignment.x;
        for (size_t i = line.first; i < line.end; ++i) {
            const float advance = breaker.Advance(i) * best.size;
            layout.letters.push_back({text.characters[i], {pen, baseline}, advance, layout.lineCount, text.colors[i]});
            pen += advance;
        }
        baseline -= style.lineHeight * best.size;
        ++layout.lineCount;
    }
    return layout;
}

}  // namespace engine
