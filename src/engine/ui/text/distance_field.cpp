#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Lowers the squared distance of every pixel within reach of the segment.
void Approach(const Segment& segment, int width, int height, float reach, std::vector<float>& squares) {
    const Vec2 along = segment.to - segment.from;
    if (SqrLength(along) == 0) return;
    const Vec2 scaled = along / SqrLength(along);
    const Vec2 min = glm::min(segment.from, segment.to) - reach;
    const Vec2 max = glm::max(segment.from, segment.to) + reach;
    const int left = std::max(0, FloorToInt(min.x));
    const int right = std::min(width, CeilToInt(max.x));
    const int top = std::min(height, CeilToInt(max.y));
    for (int y = std::max(0, FloorToInt(min.y)); y < top; ++y) {
        float* row = &squares[y * width];
        const float dy = y + 0.5f - segment.from.y;
        for (int x = left; x < right; ++x) {
            const float dx = x + 0.5f - segment.from.x;
            const float t = Clamp01(dx * scaled.x + dy * scaled.y);
            const float awayX = dx - along.x * t;
            const float awayY = dy - along.y * t;
            row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
        }
    }
}

// Notes where the segment crosses each row, so that a running sum along a row gives the winding number.
void Cross(const Segment& segment, int width, int height, std::vector<int>& crossings) {
    const int first = std::max(0, CeilToInt(std::min(segment.from.y, segment.to.y) - 0.5f));
    const int end = std::min(height, CeilToInt(std::max(segment.from.y, segment.to.y) - 0.5f));
    for (int y = first; y < end; ++y) {
        const float x = Lerp(segment.from.x, segment.to.x, InverseLerp(segment.from.y, segment.to.y, y + 0.5f));
        crossings[y * width + Clamp(CeilToInt(x - 0.5f), 0, width - 1)] += segment.to.y > segment.from.y ? 1 : -1;
    }
}

}  // namespace

Picture MakeDistanceField(std::span<const Segment> outlines, int width, int height, float spread) {
    Picture field(width, height, PixelFormat::Alpha);
    std::vector<float> squares(field.pixels.size(), spread * spread);
    std::vector<int> crossings(field.pixels.size());
    for (const Segment& segment : outlines) {
        Approach(segment, width, height, spread, squares);
        Cross(segment, width, height, crossings);
    }
    // The crossings of each row add up to nothing, so one sum can run through them all.
    int winding = 0;
    for (size_t i = 0; i < squares.size(); ++i) {
        winding += crossings[i];
        const float depth = std::sqrt(squares[i]) / spread * (winding != 0 ? 1 : -1);
        field.pixels[i] = static_cast<uint8_t>(std::min(128 + 127.5f * depth, 255.0f));
    }
    return field;
}

}  // namespace engine
