/*
 * Builds the meshes of pictures: a plain quad, nine slices for a sprite with a border, or a wedge
 * for a turning fill. A straight fill is a clip rectangle that cuts quads and their texture
 * coordinates alike, so the picture is cropped and not squeezed. Setters compare before they
 * invalidate where they can, and a new picture also invalidates the layout, since the preferred
 * size comes from it.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>
#include <array>

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {
namespace {

constexpr Rect WHOLE{0, 0, 1, 1};

// The part of `rect` that `fractions` covers of the unit square.
Rect PartOf(const Rect& rect, const Rect& fractions) {
    // For a rectangle from 10 to 110, a start of 0.25 and a width of 0.5 give 35 to 85.
    const Vec2 min = rect.Min() + rect.Size() * fractions.Min();
    return {min.x, min.y, rect.width * fractions.width, rect.height * fractions.height};
}

// The largest centred rectangle of that shape.
Rect FitInside(const Rect& rect, const Vec2& shape) {
    // Without a sprite the shape is zero, and the whole rectangle is used. Otherwise the tighter
    // axis decides: a 50 by 50 shape in 200 by 100 is scaled by 2 and leaves 50 free on either
    // side.
    if (shape.x <= 0 || shape.y <= 0) return rect;
    const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    const Vec2 min = rect.Center() - size / 2.0f;
    return {min.x, min.y, size.x, size.y};
}

Rect FilledFractions(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Right:
            return {0, 0, amount, 1};
        case Image::Fill::Left:
            return {1 - amount, 0, amount, 1};
        case Image::Fill::Up:
            return {0, 0, 1, amount};
        case Image::Fill::Down:
            return {0, 1 - amount, 1, amount};
        default:
            return WHOLE;
    }
}

void AddClippedQuad(const Rect& place, const Rect& uv, const Rect& clip, UiMesh& mesh) {
    const Rect shown = Intersection(place, clip);
    // Leaving here also protects the divisions below, since a slice without width or height has an
    // empty intersection.
    if (shown.width <= 0 || shown.height <= 0) return;
    const Vec2 min = (shown.Min() - place.Min()) / place.Size();
    mesh.AddQuad(shown, PartOf(uv, {min.x, min.y, shown.width / place.width, shown.height / place.height}));
}

// One of three slices along an axis: where it goes, and what it shows as fractions of the sprite.
struct Slice {
    float start, length;
    float sourceStart, sourceLength;
};

// A middle with less room than it was drawn with is cropped. Squeezed, it would be read from a blurred mipmap.
std::array<Slice, 3> SlicesAlong(int axis, const Sprite& sprite, const Rect& rect, float scale) {
    const float whole = sprite.Size()[axis];
    const float before = sprite.Border()[axis];
    // The border holds left, bottom, right and top, so the far side of an axis lies two places on.
    const float after = sprite.Border()[axis + 2];
    const float start = rect.Min()[axis];
    const float room = rect.Size()[axis] - (before + after) * scale;
    // Take a sprite of 100 with borders of 20 at scale 1. In a rectangle of 70 the room is 30, so
    // the middle shows 30 of its 60, from 0.35 to 0.65 of the sprite. In one of 200 the room is
    // 160, and all 60 are stretched over it.
    const float shown = std::min(whole - before - after, room / scale);
    return {{{start, before * scale, 0, before / whole},
             {start + before * scale, room, (before + whole - after - shown) / 2 / whole, shown / whole},
             {start + before * scale + room, after * scale, 1 - after / whole, after / whole}}};
}

void AddSlices(const Sprite& sprite, const Rect& rect, float scale, const Rect& clip, UiMesh& mesh) {
    for (const Slice& y : SlicesAlong(1, sprite, rect, scale)) {
        for (const Slice& x : SlicesAlong(0, sprite, rect, scale)) {
            const Rect source{x.sourceStart, y.sourceStart, x.sourceLength, y.sourceLength};
            AddClippedQuad({x.start, y.start, x.length, y.length}, PartOf(sprite.Uv(), source), clip, mesh);
        }
    }
}

// A quad for each quarter turn from the top: the centre, where the quarter starts, its corner, and where it ends.
void AddWedge(const Rect& rect, const Rect& uv, float degrees, UiMesh& mesh) {
    const float limit = std::abs(degrees);
    const auto rim = [&](float angle) {
        // Angles past the limit collapse onto it, so the last quad may have coinciding corners and
        // covers just the part that is left. The sign makes the wedge run anticlockwise.
        const float radians = std::copysign(std::min(angle, limit), degrees) * DEG_TO_RAD;
        const Vec2 direction(std::sin(radians), std::cos(radians));
        // Dividing by the larger component pushes the direction out to the edge of the square: 45
        // degrees becomes (1, 1), the top right corner.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // A wedge of 120 degrees takes two quads, from 0 to 90 and from 90 to 120; one of 0 degrees
    // takes none.
    for (float start = 0; start < limit; start += 90) {
        for (const Vec2& point : {Vec2(0.5f), rim(start), rim(start + 45), rim(start + 90)}) {
            mesh.vertices.push_back({rect.Min() + rect.Size() * point, uv.Min() + uv.Size() * point});
        }
    }
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    InvalidateContent();
}

Image::Mode Image::GetMode() const {
    // A fill outranks a border here, yet BuildMesh still slices a bordered sprite under a straight
    // fill.
    if (_fill != Fill::None) return Mode::Filled;
    return HasBorder() ? Mode::Sliced : Mode::Simple;
}

void Image::SetFill(Fill fill) {
    _fill = fill;
    // The fill has no part in the preferred size, so the layout is left alone.
    InvalidateMesh();
}

void Image::SetFillAmount(float amount) {
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    InvalidateMesh();
}

std::shared_ptr<Texture> Image::MainTexture() const {
    return _sprite ? _sprite->GetTexture() : nullptr;
}

Vec2 Image::PreferredSize() const {
    return _sprite ? _sprite->Size() : Vec2();
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields.Choice("fill", _fill, {"none", "right", "left", "up", "down", "clockwise", "anticlockwise"});
    fields("amount", _fillAmount);
    fields("borderScale", _borderScale);
    fields("keepAspect", _keepsAspect);
    fields.Require(_fillAmount >= 0 && _fillAmount <= 1, "the amount goes from 0 to 1");
    fields.Require(_borderScale > 0, "the border scale must be above 0");
}

void Image::BuildMesh(const Rect& whole, UiMesh& mesh) {
    // The shares of the border below are divided by this size, so it must not be zero.
    if (whole.width <= 0 || whole.height <= 0) return;
    const Rect rect = _keepsAspect ? FitInside(whole, PreferredSize()) : whole;
    const Rect uv = _sprite ? _sprite->Uv() : WHOLE;
    if (_fill == Fill::Clockwise || _fill == Fill::Anticlockwise) {
        return AddWedge(rect, uv, _fillAmount * (_fill == Fill::Clockwise ? 360 : -360), mesh);
    }
    const Rect filled = PartOf(rect, FilledFractions(_fill, _fillAmount));
    if (!HasBorder()) return AddClippedQuad(rect, uv, filled, mesh);

    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vec4& border = _sprite->Border();
    const Vec2 shares = Vec2(border.x + border.z, border.y + border.w) / rect.Size();
    // Borders of 30 and 30 across a width of 40 have a share of 1.5, so the scale is at most 1 /
    // 1.5, and each border shrinks to 20.
    const float scale = std::min(_borderScale, 1 / std::max(shares.x, shares.y));
    // A bar keeps both its ends for as long as there is room for them, and is cut off from then on.
    const float least = scale * (_fill == Fill::Up || _fill == Fill::Down ? shares.y : shares.x);
    // With ends of 20 and 20 on a bar of 200, the least share is 0.2. At an amount of 0.5 the
    // slices are laid out over 100, with the far end at the tip of the fill. At 0.1 they still
    // take 40, and the clip cuts them at 20.
    AddSlices(*_sprite, PartOf(rect, FilledFractions(_fill, std::max(_fillAmount, least))), scale, filled, mesh);
}

bool Image::HasBorder() const {
    return _sprite && _sprite->Border() != Vec4();
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    InvalidateContent();
}

Vec2 RawImage::PreferredSize() const {
    return _texture ? _texture->Size() : Vec2();
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", _texture);
    fields("keepAspect", _keepsAspect);
}

void RawImage::BuildMesh(const Rect& rect, UiMesh& mesh) {
    // Without a texture nothing is drawn, whereas an Image without a sprite still gives a plain
    // quad.
    if (_texture) mesh.AddQuad(_keepsAspect ? FitInside(rect, PreferredSize()) : rect, WHOLE);
}

}  // namespace engine
