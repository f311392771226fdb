/*
 * Draws characters into a shared texture at first use and remembers where they are. Find asks Draw
 * for a missing one, which reads the outline as segments, makes a distance field of them, gets a
 * place from Reserve and pastes it there. A new page empties the glyph map, since its entries
 * point into the old texture, so a Glyph belongs with the page that was current when Find returned
 * it. Advances do not depend on the page and are kept.
 */
#include "engine/ui/text/glyph_cache.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <linebreak.h>

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

// Pixels to a font size. The shader for letters relies on these, on the spread and on the side of a page.
constexpr float NORMAL_PIXELS = 48;
constexpr float FINE_PIXELS = 96;
// Between fields and around the page.
constexpr int GAP = 1;
constexpr float PIXELS_PER_CURVE_STEP = 2.5f;

// Turns a glyph's curves into straight segments, in pixels.
class OutlineReader {
public:
    // FreeType walks the outline and calls the functions below with the reader as `user`. Their 0
    // tells it to go on.
    static std::vector<Segment> Read(FT_Outline& outline, float scale) {
        OutlineReader reader;
        reader._scale = scale;
        const FT_Outline_Funcs calls{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        FT_Outline_Decompose(&outline, &calls, &reader);
        return std::move(reader._segments);
    }

private:
    using Point = const FT_Vector*;

    static OutlineReader& Self(void* user) { return *static_cast<OutlineReader*>(user); }

    // Adds no segment. FreeType ends each contour with a line back to its start where one is
    // needed.
    static int MoveTo(Point to, void* user) {
        Self(user)._pen = Self(user).Scaled(to);
        return 0;
    }

    static int LineTo(Point to, void* user) {
        Self(user).Line(Self(user).Scaled(to));
        return 0;
    }

    static int ConicTo(Point control, Point to, void* user) {
        OutlineReader& self = Self(user);
        // Raises the curve to a cubic one: from 0 to 6 with the control at 3, the two new controls
        // are 2 and 4.
        const Vec2 pull = self.Scaled(control) * 2.0f;
        self.Curve((self._pen + pull) / 3.0f, (self.Scaled(to) + pull) / 3.0f, self.Scaled(to));
        return 0;
    }

    static int CubicTo(Point first, Point second, Point to, void* user) {
        OutlineReader& self = Self(user);
        self.Curve(self.Scaled(first), self.Scaled(second), self.Scaled(to));
        return 0;
    }

    Vec2 Scaled(Point point) const { return Vec2(point->x, point->y) * _scale; }
    void Line(const Vec2& to) { _segments.push_back({std::exchange(_pen, to), to}); }

    void Curve(const Vec2& b, const Vec2& c, const Vec2& d) {
        // A copy, because Line moves the pen.
        const Vec2 a = _pen;
        // Goes by the straight distance between the ends: 10 pixels give 5 steps.
        const int steps = 1 + CeilToInt(glm::distance(a, d) / PIXELS_PER_CURVE_STEP);
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float s = 1 - t;
            Line(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
        }
        // Ends on the given point itself, not a computed one, so that rounding leaves no gap in
        // the contour.
        Line(d);
    }

    float _scale = 1;
    Vec2 _pen;
    std::vector<Segment> _segments;
};

}  // namespace

GlyphCache::GlyphCache() : _font(LoadBuiltIn<Font>(Font::ADDRESS)) {
    if (!_font) throw FormatError("the font is missing");
    // Every text is measured here before it is broken into lines.
    init_linebreak();
    // FreeType reads from the font's bytes without copying them, so `_font` has to outlive the
    // face.
    if (FT_Init_FreeType(&_library) ||
        FT_New_Memory_Face(_library, _font->file.data(), std::ssize(_font->file), 0, &_face)) {
        // The destructor does not run when a constructor throws.
        FT_Done_FreeType(_library);
        throw FormatError("the font cannot be read");
    }
}

GlyphCache::~GlyphCache() {
    // Frees the face too.
    FT_Done_FreeType(_library);
}

bool GlyphCache::Has(char32_t character) const {
    return FT_Get_Char_Index(_face, character) != 0;
}

float GlyphCache::Advance(char32_t character) {
    // A character that fails to load keeps its 0 and is not tried again.
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew && !FT_Load_Char(_face, character, FT_LOAD_NO_SCALE)) {
        entry->second = static_cast<float>(_face->glyph->metrics.horiAdvance) / _face->units_per_EM;
    }
    return entry->second;
}

GlyphCache::Glyph GlyphCache::Find(char32_t character, Detail detail) {
    if (const auto found = _glyphs.find({character, detail}); found != _glyphs.end()) return found->second;
    // Has to finish before the map is touched, because Draw may start a page and clear it.
    const Glyph glyph = Draw(character, detail);
    return _glyphs[{character, detail}] = glyph;
}

const std::shared_ptr<Texture>& GlyphCache::Page() {
    if (!_page) StartPage();
    return _page;
}

GlyphCache::Glyph GlyphCache::Draw(char32_t character, Detail detail) {
    if (FT_Load_Char(_face, character, FT_LOAD_NO_SCALE)) return {};
    const float pixels = detail == Detail::Fine ? FINE_PIXELS : NORMAL_PIXELS;
    std::vector<Segment> outline = OutlineReader::Read(_face->glyph->outline, pixels / _face->units_per_EM);
    // A blank such as a space takes no room on the page.
    if (outline.empty()) return {};

    Bounds box;
    // The ends are enough, since in a closed contour each start is the end of another segment.
    for (const Segment& segment : outline) box.Add(Vec3(segment.to, 0));
    // Rounded outwards to whole pixels. At 48 pixels the margin is 12, so a shape from 3.4 to 30.2
    // gets a field from -9 to 43, which is 52 wide.
    const Vec2 min = glm::floor(Vec2(box.min) - SPREAD * pixels);
    const Vec2 size = glm::ceil(Vec2(box.max) + SPREAD * pixels) - min;
    for (Segment& segment : outline) segment = {segment.from - min, segment.to - min};
    const Picture field = MakeDistanceField(outline, RoundToInt(size.x), RoundToInt(size.y), SPREAD * pixels);

    const Vec2 corner = Reserve(field.width, field.height);
    _page->Paste(field, RoundToInt(corner.x), RoundToInt(corner.y));
    return {{min.x / pixels, min.y / pixels, size.x / pixels, size.y / pixels},
            {corner.x / PAGE_SIDE, corner.y / PAGE_SIDE, size.x / PAGE_SIDE, size.y / PAGE_SIDE}};
}

Vec2 GlyphCache::Reserve(int width, int height) {
    if (_shelfEnd + width + GAP > PAGE_SIDE) {
        // The next shelf stands on the highest field of this one.
        _shelfBottom = _shelfTop;
        _shelfEnd = GAP;
    }
    // Tested after the change of shelf, which may have run out of the page.
    if (!_page || _shelfBottom + height + GAP > PAGE_SIDE) StartPage();
    _shelfTop = std::max(_shelfTop, _shelfBottom + height + GAP);
    return Vec2(std::exchange(_shelfEnd, _shelfEnd + width + GAP), _shelfBottom);
}

void GlyphCache::StartPage() {
    _page = std::make_shared<Texture>(Picture(PAGE_SIDE, PAGE_SIDE, PixelFormat::Alpha));
    _glyphs.clear();
    _shelfBottom = _shelfTop = _shelfEnd = GAP;
}

}  // namespace engine
