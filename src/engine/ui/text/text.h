#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

// Shows UTF-8 text, broken into lines by the rules of Chinese and English. Unless it is plain, it understands nested
// <color=#RRGGBB>...</color> tags. A text that is too large for its rectangle shrinks as far as its least size allows,
// and then spills over rather than being cut.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    // Without its tags.
    std::string ShownText() const;
    // Plain text shows tags as they are written, which is right for whatever a player has typed.
    void SetPlain(bool plain);

    float FontSize() const { return _style.size; }
    // Outline and shadow grow along with it.
    void SetFontSize(float size);
    void SetWraps(bool wraps);

    // These show only where content has given the text an outline width or a shadow offset.
    const Color& OutlineColor() const { return _effects.outlineColor; }
    void SetOutlineColor(const Color& color);
    const Color& ShadowColor() const { return _effects.shadowColor; }
    void SetShadowColor(const Color& color);

    // At full size: the width on unbroken lines, and the height at the rectangle's present width.
    Vec2 PreferredSize() const override;
    // The lines as they are drawn.
    const TextLayout& Layout() const;
    // Whether it spills over its rectangle, or had to be broken inside a word.
    bool Overflows() const;
    // The characters of the text that the font lacks.
    std::string MissingCharacters() const;

    void Describe(Fields& fields) override;

private:
    void BuildMesh(const Rect& rect, UiMesh& mesh) override;
    void InvalidateLayout();
    StyledText Styled() const;

    std::string _text;
    TextStyle _style;
    TextEffects _effects;
    bool _isPlain = false;

    mutable TextLayout _layout;
    mutable Vec2 _layoutBox;
    mutable bool _layoutIsStale = true;
};

}  // namespace engine
