/*
 * Lays out the one texture that a model's faces share. PlaceOf gives each new colour the next free
 * swatch and returns its place, which stays valid as more colours come. MakeTexture paints the
 * swatches from that same list, so it has to be called after the last PlaceOf.
 */
#include "pack/models/palette.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace pack {

using namespace engine;

namespace {

constexpr int SIDE = 128;
constexpr int SWATCH = 8;
constexpr int COLUMNS = SIDE / SWATCH;
// 16 columns in 8 rows, so 128 colours fill exactly half of the texture.
constexpr int MOST_COLORS = COLUMNS * COLUMNS / 2;
constexpr int INSIDE_SIDE = SIDE / 2;

// In radii of the cut face.
constexpr float RIM_FROM = 0.8f;
constexpr float RING_WIDTH = 0.14f;
constexpr float SEEDS_AT = 0.42f;
constexpr float SEED_RADIUS = 0.07f;
constexpr float DEGREES_PER_SEED = 45;

bool IsSeed(const Vec2& point) {
    // Rounds the angle to the nearest of the eight seeds, so that only one has to be measured: 100
    // degrees goes to the seed at 90.
    const float nearest = std::round(std::atan2(point.y, point.x) * RAD_TO_DEG / DEGREES_PER_SEED) * DEGREES_PER_SEED;
    const Vec2 seed = SEEDS_AT * Vec2(std::cos(nearest * DEG_TO_RAD), std::sin(nearest * DEG_TO_RAD));
    return glm::distance(point, seed) < SEED_RADIUS;
}

Picture PaintInside(const Value& inside) {
    if (!inside.IsMap()) return {INSIDE_SIDE, INSIDE_SIDE, inside.AsColor()};
    inside.AllowOnly({"color", "rim", "rings", "seeds"});
    const Color flesh = inside["color"].AsColor();
    const auto colorOf = [&](std::string_view key) { return inside.Has(key) ? inside[key].AsColor() : flesh; };
    const Color rim = colorOf("rim"), rings = colorOf("rings"), seeds = colorOf("seeds");
    Picture picture(INSIDE_SIDE, INSIDE_SIDE, flesh);
    for (int y = 0; y < INSIDE_SIDE; ++y) {
        for (int x = 0; x < INSIDE_SIDE; ++x) {
            // The middle of the pixel, from -1 to 1 across the picture. Its corners lie beyond
            // radius 1 and so get the rim as well.
            const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / INSIDE_SIDE) - 1.0f;
            const float radius = glm::length(point);
            // Later layers cover earlier ones: rings, then seeds, then the rim. Radius 0.2 is in
            // step 1 and gets the ring colour, 0.3 is in step 2 and stays flesh.
            if (FloorToInt(radius / RING_WIDTH) % 2 == 1) picture.Set(x, y, rings);
            if (seeds != flesh && IsSeed(point)) picture.Set(x, y, seeds);
            if (rim != flesh && radius > RIM_FROM) picture.Set(x, y, rim);
        }
    }
    return picture;
}

}  // namespace

Vec2 Palette::PlaceOf(const Color& color, const Origin& model) {
    const int index = static_cast<int>(std::ranges::find(_colors, color) - _colors.begin());
    // A known colour has an index below the limit, so only a new one that finds the list full gets
    // here.
    if (index == MOST_COLORS) model.Fail("the model has too many colours for its texture");
    if (index == std::ssize(_colors)) _colors.push_back(color);
    // Colour 17 is in column 1 of row 1, so its middle is at 1.5 / 16 both ways.
    return (Vec2(index % COLUMNS, index / COLUMNS) + 0.5f) / static_cast<float>(COLUMNS);
}

std::shared_ptr<Texture> Palette::MakeTexture(const Value& inside) const {
    // Swatches that no colour claims show the first colour.
    Picture picture(SIDE, SIDE, _colors.empty() ? WHITE : _colors.front());
    for (int i = 0; i < std::ssize(_colors); ++i) {
        picture.Paste({SWATCH, SWATCH, _colors[i]}, i % COLUMNS * SWATCH, i / COLUMNS * SWATCH);
    }
    if (!inside.IsNull()) picture.Paste(PaintInside(inside), 0, INSIDE_SIDE);
    return std::make_shared<Texture>(std::move(picture));
}

}  // namespace pack
