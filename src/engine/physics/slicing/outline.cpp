#include "engine/physics/slicing/outline.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine {
namespace {

// A triangle may be wound the wrong way by this share of the whole area, for rounding's sake.
constexpr float AREA_TOLERANCE = 1e-5f;
constexpr float WIDEST_SEAM = 2e-3f;

// Positive for one winding and negative for the other.
float DoubleArea(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The triangle at that place among the remaining corners lies inside the outline.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& remaining, size_t place, float winding) {
    const auto corner = [&](size_t offset) { return outline[remaining[(place + offset) % remaining.size()]]; };
    const Vec2 a = corner(0), b = corner(1), c = corner(2);
    if (DoubleArea(a, b, c) * winding <= 0) return false;
    return std::ranges::none_of(remaining, [&](uint32_t index) {
        const Vec2& p = outline[index];
        return p != a && p != b && p != c && DoubleArea(a, b, p) * winding >= 0 && DoubleArea(b, c, p) * winding >= 0 &&
               DoubleArea(c, a, p) * winding >= 0;
    });
}

std::vector<uint32_t> ClipEars(const std::vector<Vec2>& outline, float winding) {
    std::vector<uint32_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<uint32_t> triangles;
    for (size_t place = 0; remaining.size() >= 3; place %= remaining.size()) {
        // After a whole round without an ear, what is left has no area or crosses itself, and any corner will do.
        for (size_t tried = 0; tried < remaining.size() && !IsEar(outline, remaining, place, winding); ++tried) ++place;
        for (size_t offset : {0, 1, 2}) triangles.push_back(remaining[(place + offset) % remaining.size()]);
        remaining.erase(remaining.begin() + static_cast<ptrdiff_t>((place + 1) % remaining.size()));
    }
    return triangles;
}

}  // namespace

std::vector<Outline> ChainOutlines(std::vector<RimEdge> edges) {
    std::erase_if(edges, [](const RimEdge& edge) { return edge.from == edge.to; });
    std::vector<Outline> outlines;
    while (!edges.empty()) {
        std::vector<Vec3> outline;
        Color colorSum = CLEAR;
        for (auto next = edges.begin();;) {
            const RimEdge edge = std::exchange(*next, edges.back());
            edges.pop_back();
            outline.push_back(edge.from);
            colorSum = colorSum + edge.color;
            const auto gapTo = [&](const Vec3& point) { return SqrLength(point - edge.to); };
            next = std::ranges::min_element(edges, {}, [&](const RimEdge& other) { return gapTo(other.from); });
            if (next == edges.end() || gapTo(outline.front()) <= gapTo(next->from)) break;
            if (gapTo(next->from) > WIDEST_SEAM * WIDEST_SEAM) break;
        }
        const Color color = colorSum * (1.0f / static_cast<float>(outline.size()));
        if (outline.size() >= 3) outlines.push_back({std::move(outline), color});
    }
    return outlines;
}

std::vector<uint32_t> FillOutline(const std::vector<Vec2>& outline, const Vec2& middle) {
    const auto count = static_cast<uint32_t>(outline.size());
    std::vector<uint32_t> fan;
    float area = 0;
    float unsignedArea = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        fan.insert(fan.end(), {count, i, next});
        const float wedge = DoubleArea(middle, outline[i], outline[next]);
        area += wedge;
        unsignedArea += std::abs(wedge);
    }
    // Nearly every outline can be seen whole from its middle.
    const bool fanFits = unsignedArea <= std::abs(area) * (1 + AREA_TOLERANCE);
    return fanFits ? fan : ClipEars(outline, area < 0 ? -1.0f : 1.0f);
}

}  // namespace engine
