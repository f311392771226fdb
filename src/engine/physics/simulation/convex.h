#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

struct ColliderShape;

// The hull of some points, placed in the world. With a second placement it is the hull of both, which is close to
// the room that the shape passes through in a short move.
struct Convex {
    // Never empty.
    std::span<const Vec3> points;
    Mat4 placement{1};
    std::optional<Mat4> secondPlacement;

    Vec3 FurthestAlong(const Vec3& direction) const;
};

// A point of `a` that is at most `gap` from the other shape; with no gap, a point that they share.
std::optional<Vec3> FindTouch(const Convex& a, const Convex& b, float gap = 0);
std::optional<Vec3> FindTouch(const Convex& a, const ColliderShape& b, const Mat4& placement, float gap = 0);

// At most fifty of the points, whose hull is nearly that of them all. A box keeps its corners.
std::vector<Vec3> HullCorners(std::span<const Vec3> points);

}  // namespace engine
