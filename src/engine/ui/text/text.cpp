/*
 * Holds a text with its style and lays it out only when the result is needed. Setters that affect
 * the arrangement mark the layout as stale, while the colours of outline and shadow just ask for a
 * new mesh. Layout does the work for both BuildMesh and Overflows.
 */
#include "engine/ui/text/text.h"

#include "engine/assets/fields.h"
#include "engine/base/strings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/glyph_cache.h"

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    InvalidateLayout();
}

std::string Text::ShownText() const {
    return EncodeUtf8(Styled().characters);
}

void Text::SetPlain(bool plain) {
    if (std::exchange(_isPlain, plain) != plain) InvalidateLayout();
}

void Text::SetFontSize(float size) {
    // Also keeps zero out of the divisions below.
    if (size <= 0 || size == _style.size) return;
    // The effects keep their proportion to the letters: from size 20 to 40, an outline of 2
    // becomes 4. This needs the old size, so that is replaced last.
    _effects.outline *= size / _style.size;
    _effects.shadow *= size / _style.size;
    _style.size = size;
    InvalidateLayout();
}

void Text::SetWraps(bool wraps) {
    if (std::exchange(_style.wraps, wraps) != wraps) InvalidateLayout();
}

void Text::SetOutlineColor(const Color& color) {
    _effects.outlineColor = color;
    InvalidateMesh();
}

void Text::SetShadowColor(const Color& color) {
    _effects.shadowColor = color;
    InvalidateMesh();
}

Vec2 Text::PreferredSize() const {
    const StyledText text = Styled();
    TextStyle style = _style;
    // Changes a copy, so that the shown layout stays as it is.
    style.minSize = 0;
    const Vec2 box = GetRect().Size();
    const float height = LayOutText(text, style, box).extent.y;
    // The height is that of the text in its present width, wrapped if the style says so. The width
    // is what it would take without wrapping.
    style.wraps = false;
    return {LayOutText(text, style, box).extent.x, height};
}

const TextLayout& Text::Layout() const {
    const Vec2 box = GetRect().Size();
    // The rectangle can change size without a call to this class, so the box is compared as well.
    if (_layoutIsStale || box != _layoutBox) {
        _layout = LayOutText(Styled(), _style, box);
        _layoutBox = box;
        _layoutIsStale = false;
    }
    return _layout;
}

bool Text::Overflows() const {
    return Layout().overflows;
}

std::string Text::MissingCharacters() const {
    std::u32string missing = Styled().characters;
    // Control characters such as line breaks need no glyph. A missing character is listed as often
    // as it occurs.
    std::erase_if(missing, [](char32_t character) { return character < U' ' || Use<GlyphCache>().Has(character); });
    return EncodeUtf8(missing);
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("plain", _isPlain);
    _style.Describe(fields);
    _effects.Describe(fields);
}

void Text::BuildMesh(const Rect& rect, UiMesh& mesh) {
    BuildTextMesh(Layout(), _effects, _style.size, rect.Min(), mesh);
}

void Text::InvalidateLayout() {
    _layoutIsStale = true;
    InvalidateContent();
}

StyledText Text::Styled() const {
    return _isPlain ? StyledText::FromPlain(_text) : StyledText::FromTagged(_text);
}

}  // namespace engine
