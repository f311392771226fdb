#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

using Detail = GlyphCache::Detail;

constexpr float LARGEST_NORMAL_SIZE = 64;
// In font sizes: what a quad keeps of its field beyond the outline, for the soft edge.
constexpr float SOFT_EDGE = 0.04f;

// One pass over all the letters. Without a colour it is the letters themselves.
struct Layer {
    float outline = 0;
    Vec2 offset;
    std::optional<Color> color;
};

// A vertex has no room for an outline width, and a material for each would cost draw calls. So it travels in the whole
// numbers of the texture coordinates: 128 steps of width and the detail, as two digits to the base 16.
Vec2 ShaderCode(float outline, Detail detail) {
    const int code = RoundToInt(outline / GlyphCache::SPREAD * 127) + (detail == Detail::Fine ? 128 : 0);
    return Vec2(code % 16, code / 16);
}

void AddLayer(const TextLayout& layout, const Layer& layer, Detail detail, UiMesh& mesh) {
    GlyphCache& glyphs = Use<GlyphCache>();
    const Vec2 code = ShaderCode(layer.outline, detail);
    // Most of a field's margin would be drawn for nothing.
    const float trim = GlyphCache::SPREAD - layer.outline - SOFT_EDGE;
    for (const TextLayout::Letter& letter : layout.letters) {
        const GlyphCache::Glyph glyph =
            letter.character > U' ' ? glyphs.Find(letter.character, detail) : GlyphCache::Glyph();
        if (glyph.place.width == 0) continue;
        const Vec2 min = layer.offset + letter.origin + (glyph.place.Min() + trim) * layout.size;
        const Vec2 size = (glyph.place.Size() - 2 * trim) * layout.size;
        const Vec2 uvTrim = trim * glyph.uv.Size() / glyph.place.Size();
        const Vec2 uvMin = code + glyph.uv.Min() + uvTrim;
        const Vec2 uvSize = glyph.uv.Size() - 2.0f * uvTrim;
        const std::optional<Color> color = layer.color ? layer.color : letter.color;
        mesh.AddQuad({min.x, min.y, size.x, size.y}, {uvMin.x, uvMin.y, uvSize.x, uvSize.y},
                     {.color = color.value_or(WHITE), .hasOwnColor = color.has_value()});
    }
}

}  // namespace

void TextEffects::Describe(Fields& fields) {
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
    fields.Require(outline >= 0, "an outline cannot be thinner than nothing");
}

void BuildTextMesh(const TextLayout& layout, const TextEffects& effects, float fullSize, const Vec2& corner,
                   UiMesh& mesh) {
    const Detail detail = layout.size > LARGEST_NORMAL_SIZE ? Detail::Fine : Detail::Normal;
    const float outline = std::min(effects.outline / fullSize, GlyphCache::SPREAD - SOFT_EDGE);
    const Vec2 shadowCorner = corner + effects.shadow * layout.size / fullSize;
    mesh.isLettering = true;
    mesh.vertices.clear();
    if (layout.letters.empty()) return;
    // If the page fills up on the way, the second try finds a fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        mesh.texture = Use<GlyphCache>().Page();
        mesh.vertices.clear();
        if (effects.shadow != Vec2()) AddLayer(layout, {outline, shadowCorner, effects.shadowColor}, detail, mesh);
        if (outline > 0) AddLayer(layout, {outline, corner, effects.outlineColor}, detail, mesh);
        AddLayer(layout, {0, corner}, detail, mesh);
        if (mesh.texture == Use<GlyphCache>().Page()) return;
    }
}

}  // namespace engine
