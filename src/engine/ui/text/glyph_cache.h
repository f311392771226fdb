#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/base/maths.h"
#include "engine/scene/engine.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Font;
class Texture;

// Measures the font's characters, and draws each as a distance field when it is first shown. One field serves every
// size and every outline width. Fields share a page, a texture; when that is full another is started, and the old one
// lives for as long as some text still uses it. Lengths are in font sizes.
class GlyphCache : public Service {
public:
    static constexpr int PAGE_SIDE = 2048;
    // How far a field reaches beyond its shape, which is also the limit for an outline.
    static constexpr float SPREAD = 0.25f;

    // Headlines take fields of twice the resolution, which keeps their corners sharp.
    enum class Detail { Normal, Fine };

    struct Glyph {
        // Around the field, from the point where the character starts on the baseline. Empty for a blank.
        Rect place;
        Rect uv;
    };

    GlyphCache();
    ~GlyphCache() override;

    const Font& GetFont() const { return *_font; }
    bool Has(char32_t character) const;
    float Advance(char32_t character);
    // May start a new page.
    Glyph Find(char32_t character, Detail detail);
    const std::shared_ptr<Texture>& Page();

private:
    Glyph Draw(char32_t character, Detail detail);
    Vec2 Reserve(int width, int height);
    void StartPage();

    std::shared_ptr<Font> _font;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    std::unordered_map<char32_t, float> _advances;

    std::shared_ptr<Texture> _page;
    std::map<std::pair<char32_t, Detail>, Glyph> _glyphs;
    // Fields stand side by side on shelves, each as high as its highest.
    int _shelfBottom = 0;
    int _shelfTop = 0;
    int _shelfEnd = 0;
};

}  // namespace engine
