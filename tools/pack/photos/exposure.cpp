/*
 * Draws lit triangles into a picture on the processor. An Exposure first fills two depth maps, one
 * as the camera sees the triangles and one as the sun does, and after that only reads them. For
 * each sample the camera's map names the triangle, the sample is carried back into the world, and
 * the sun's map decides whether the sun's part of the light is added. A pixel is the mean of its
 * samples.
 */
#include "pack/photos/exposure.h"

#include <algorithm>

namespace pack {

using namespace engine;

namespace {

// Along each side of a pixel.
constexpr int SAMPLES = 2;
constexpr int SHADOW_MAP_SIDE = 1536;
// A shadow is looked up from this far off the surface, so that the surface does not shade itself.
constexpr float SHADOW_LIFT = 0.08f;
// Reads as sky in the camera's map and as full sun in the shadow map.
constexpr int NOTHING = -1;

// For each point of a view, the nearest triangle that faces it.
class DepthMap {
public:
    struct Hit {
        // The depth of the far plane, so that nothing at or beyond it enters the map.
        float depth = 1;
        int triangle = NOTHING;
    };

    DepthMap(const std::vector<LitTriangle>& triangles, const Mat4& projection, int width, int height)
        : _width(width), _height(height), _hits(static_cast<size_t>(width) * height) {
        for (int index = 0; const LitTriangle& triangle : triangles) {
            const std::vector<Vec3> seen = Project(triangle, projection);
            // The near plane may leave no corners, three or four. Four are drawn as two triangles.
            for (size_t i = 2; i < seen.size(); ++i) Fill(seen[0], seen[i - 1], seen[i], index);
            ++index;
        }
    }

    // Outside the map nothing is hit, so what lies beyond the shadow map is sunlit.
    Hit At(int x, int y) const { return x < 0 || y < 0 || x >= _width || y >= _height ? Hit() : _hits[y * _width + x]; }

    // From -1..1 to this map's own x and y.
    Vec3 ToMap(const Vec3& point) const { return {(point.x + 1) * _width / 2, (point.y + 1) * _height / 2, point.z}; }
    // Goes through the middle of the point: in a map 4 wide, x = 0 gives -0.75, which ToMap turns
    // back into 0.5.
    Vec4 FromMap(int x, int y) const {
        return {(2 * x + 1.0f) / _width - 1, (2 * y + 1.0f) / _height - 1, At(x, y).depth, 1};
    }

private:
    // What lies beyond the near plane.
    std::vector<Vec3> Project(const LitTriangle& triangle, const Mat4& projection) const {
        std::vector<Vec3> seen;
        const auto add = [&](const Vec4& point) { seen.push_back(ToMap(Vec3(point) / point.w)); };
        Vec4 from = projection * Vec4(triangle.corners.back(), 1);
        for (const Vec3& corner : triangle.corners) {
            const Vec4 to = projection * Vec4(corner, 1);
            const float before = from.z + from.w, after = to.z + to.w;
            // Cut before dividing by w, which may be zero or negative behind the camera. With -1
            // before and 3 after, the edge is cut a quarter of the way along.
            if ((before < 0) != (after < 0)) add(glm::mix(from, to, before / (before - after)));
            if (after >= 0) add(to);
            from = to;
        }
        return seen;
    }

    void Fill(const Vec3& a, const Vec3& b, const Vec3& c, int triangle) {
        const Vec3 normal = glm::cross(b - a, c - a);
        // Turned away or seen edge-on. This also keeps the division by normal.z below from meeting
        // zero.
        if (normal.z >= 0) return;
        // The first point whose middle is at or after `at`: 2.5 gives 2 and 2.6 gives 3. Used for
        // both start and end, it lets triangles that share an edge meet without a gap or an
        // overlap.
        const auto index = [](float at, int count) {
            return static_cast<int>(std::ceil(Clamp(at, 0.0f, 1.0f * count) - 0.5f));
        };
        const int endRow = index(std::max({a.y, b.y, c.y}), _height);
        for (int y = index(std::min({a.y, b.y, c.y}), _height); y < endRow; ++y) {
            const float row = y + 0.5f;
            float left = 0, right = 0;
            // Clockwise, so the edge that rises is the left one.
            for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
                const bool rises = from.y < to.y;
                // Always worked out from the low end, so that two triangles sharing an edge get
                // the same x from it, though they run along it in opposite directions.
                const Vec3 &low = rises ? from : to, &high = rises ? to : from;
                // The low end counts and the high end does not, so a row meets one rising and one
                // falling edge. Level edges drop out here, before they could divide by zero.
                if (row < low.y || row >= high.y) continue;
                (rises ? left : right) = low.x + (high.x - low.x) * (row - low.y) / (high.y - low.y);
            }
            for (int x = index(left, _width), end = index(right, _width); x < end; ++x) {
                // Solves the triangle's plane for z. Depth after the division by w is linear
                // across the view, so this needs no correction for perspective.
                const float depth = a.z - (normal.x * (x + 0.5f - a.x) + normal.y * (row - a.y)) / normal.z;
                Hit& hit = _hits[y * _width + x];
                if (depth < hit.depth) hit = {depth, triangle};
            }
        }
    }

    int _width;
    int _height;
    std::vector<Hit> _hits;
};

class Exposure {
public:
    // Keeps references to both arguments, which must outlive it.
    Exposure(const std::vector<LitTriangle>& triangles, const Framing& framing)
        : _triangles(triangles),
          _framing(framing),
          _toWorld(glm::inverse(framing.cameraProjection)),
          _seen(triangles, framing.cameraProjection, framing.width * SAMPLES, framing.height * SAMPLES),
          _shadows(triangles, framing.sunProjection, SHADOW_MAP_SIDE, SHADOW_MAP_SIDE) {}

    Color PixelAt(int x, int y) const {
        Vec3 sum;
        for (int i = 0; i < SAMPLES * SAMPLES; ++i)
            sum += SampleAt(x * SAMPLES + i % SAMPLES, y * SAMPLES + i / SAMPLES);
        // The mean is capped and not each sample, so one brighter than 1 still lifts its darker
        // neighbours.
        const Vec3 mean = glm::min(sum / static_cast<float>(SAMPLES * SAMPLES), 1.0f);
        return {mean.r, mean.g, mean.b};
    }

private:
    Vec3 SampleAt(int x, int y) const {
        const Vec4 onScreen = _seen.FromMap(x, y);
        const int index = _seen.At(x, y).triangle;
        // The middle colour lies at height 0. At -0.5 the sky is half the middle and half the
        // bottom colour.
        if (index == NOTHING) return Lerp(_framing.sky[1], _framing.sky[onScreen.y < 0 ? 0 : 2], std::abs(onScreen.y));

        const LitTriangle& triangle = _triangles[index];
        const Vec4 scaled = _toWorld * onScreen;
        // Undoing a perspective leaves a w other than 1, which has to be divided out.
        const Vec3 point = Vec3(scaled) / scaled.w;
        const Vec2 square = triangle.toSquares * Vec2(point.x, point.z);
        // Compared with 0 because an odd negative sum leaves -1. Rounding down keeps the squares
        // on both sides of zero apart.
        const bool isTinted = (FloorToInt(square.x) + FloorToInt(square.y)) % 2 != 0;
        const auto& [a, b, c] = triangle.corners;
        const bool isSunlit = IsSunlit(point + Normalized(glm::cross(b - a, c - a)) * SHADOW_LIFT);
        const Vec3 color = isSunlit ? triangle.shade + triangle.sun : triangle.shade;
        return isTinted ? color * triangle.squareTint : color;
    }

    bool IsSunlit(const Vec3& point) const {
        const Vec3 spot = _shadows.ToMap(TransformPoint(_framing.sunProjection, point));
        const DepthMap::Hit hit = _shadows.At(FloorToInt(spot.x), FloorToInt(spot.y));
        return hit.triangle == NOTHING || spot.z < hit.depth;
    }

    const std::vector<LitTriangle>& _triangles;
    const Framing& _framing;
    Mat4 _toWorld;
    DepthMap _seen;
    DepthMap _shadows;
};

}  // namespace

Picture Expose(const std::vector<LitTriangle>& triangles, const Framing& framing) {
    const Exposure exposure(triangles, framing);
    Picture picture(framing.width, framing.height);
    // Row 0 is the bottom one, as in the depth maps.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.Set(x, y, exposure.PixelAt(x, y));
    }
    return picture;
}

}  // namespace pack
