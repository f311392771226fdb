/*
 * Packs pictures into one texture and makes a sprite for each. The entries are sorted tallest
 * first, every picture gets a margin of repeated edge pixels, and shelving then picks its corner.
 * From the sort on, entries, widened pictures and corners share one index, so none of them may be
 * reordered alone.
 */
#include "pack/pictures/atlas.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/graphics/sprite.h"

namespace pack {

using namespace engine;

namespace {

// A sprite's outermost pixels are repeated this far, and it starts on a multiple of this, so that no neighbour shows
// at its edges down to a quarter of its size.
constexpr int MARGIN = 4;
constexpr int LARGEST_SIDE = 4096;

// Up to the next multiple of MARGIN: 5 gives 8, and 8 stays 8.
int RoundUp(int length) {
    return (length + MARGIN - 1) / MARGIN * MARGIN;
}

// The picture lands at (MARGIN, MARGIN), and clamping repeats the nearest edge pixel around it. A
// width of 5 becomes 8 + 8 = 16. There must be at least one pixel to repeat.
Picture WithMargin(const Picture& picture) {
    Picture larger(RoundUp(picture.width) + 2 * MARGIN, RoundUp(picture.height) + 2 * MARGIN);
    const int depth = picture.BytesPerPixel();
    for (int y = 0; y < larger.height; ++y) {
        const int row = Clamp(y - MARGIN, 0, picture.height - 1);
        for (int x = 0; x < larger.width; ++x) {
            const int column = Clamp(x - MARGIN, 0, picture.width - 1);
            std::memcpy(&larger.pixels[(y * larger.width + x) * depth],
                        &picture.pixels[(row * picture.width + column) * depth], depth);
        }
    }
    return larger;
}

// Puts the pictures, which come tallest first, on shelves that together are about square.
std::vector<glm::ivec2> Shelve(const std::vector<Picture>& pictures) {
    double area = 0;
    int width = 0;
    for (const Picture& picture : pictures) {
        area += picture.width * picture.height;
        width = std::max(width, picture.width);
    }
    // Four pictures of 104 by 104 have an area of 43264, whose root 208 times 1.1 gives a width of
    // 229, so two stand on each shelf.
    width = Clamp(CeilToInt(std::sqrt(area) * 1.1), width, LARGEST_SIDE);

    std::vector<glm::ivec2> corners;
    glm::ivec2 next(0);
    int shelfTop = 0;
    for (const Picture& picture : pictures) {
        // The first picture on a shelf is its tallest, so shelfTop already clears the whole shelf
        // when the next one starts.
        if (next.x + picture.width > width) next = {0, shelfTop};
        corners.push_back(next);
        next.x += picture.width;
        shelfTop = std::max(shelfTop, next.y + picture.height);
    }
    return corners;
}

}  // namespace

std::vector<std::shared_ptr<Asset>> MakeAtlas(std::vector<AtlasEntry> entries) {
    std::ranges::stable_sort(entries, std::greater(), [](const AtlasEntry& entry) { return entry.picture.height; });
    std::vector<Picture> pictures;
    for (const AtlasEntry& entry : entries) pictures.push_back(WithMargin(entry.picture));
    const std::vector<glm::ivec2> corners = Shelve(pictures);

    glm::ivec2 side(0);
    for (size_t i = 0; i < pictures.size(); ++i) {
        side = glm::max(side, corners[i] + glm::ivec2(pictures[i].width, pictures[i].height));
        // Shelve caps the width, so only the height is checked.
        if (side.y > LARGEST_SIDE) entries[i].origin.Fail(fmt::format("the atlas is full at {} pixels", LARGEST_SIDE));
    }
    const auto texture = std::make_shared<Texture>(Picture(side.x, side.y), Sampling{.mipmaps = true});
    std::vector<std::shared_ptr<Asset>> assets{texture};
    for (size_t i = 0; i < entries.size(); ++i) {
        texture->Paste(pictures[i], corners[i].x, corners[i].y);
        const Vec2 size(entries[i].picture.width, entries[i].picture.height);
        // Leaves out the margin: at corner 104 of a texture 208 wide, the sprite starts at 108 /
        // 208.
        const Vec2 min = Vec2(corners[i] + MARGIN) / texture->Size();
        const Rect uv{min.x, min.y, size.x / side.x, size.y / side.y};
        assets.push_back(std::make_shared<Sprite>(texture, uv, size, entries[i].border));
        assets.back()->SetName(entries[i].name);
    }
    return assets;
}

}  // namespace pack
