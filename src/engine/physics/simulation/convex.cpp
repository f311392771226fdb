#include "engine/physics/simulation/convex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <numeric>
#include <utility>

#include "engine/physics/collider.h"

namespace engine {
namespace {

using Exact = glm::dvec3;

constexpr int MAX_ITERATIONS = 32;
// Shapes this close count as touching.
constexpr double TOLERANCE = 1e-4;

const Vec3& Furthest(std::span<const Vec3> points, const Vec3& direction) {
    const Vec3* best = &points.front();
    float bestReach = -INFINITY;
    for (const Vec3& point : points) {
        const float reach = glm::dot(point, direction);
        if (reach > bestReach) {
            bestReach = reach;
            best = &point;
        }
    }
    return *best;
}

// Up to four points of the difference of two shapes, and the blend of them that is nearest to the origin. The shapes
// meet where their difference holds the origin.
class Simplex {
public:
    void Add(const Vec3& onA, const Vec3& onB) {
        _corners[_count++] = {Exact(onA), Exact(onA) - Exact(onB)};
        Reduce();
    }

    bool IsFull() const { return _count == _corners.size(); }
    const Exact& Nearest() const { return _nearest.difference; }
    Vec3 NearestOnA() const { return Vec3(_nearest.onA); }

private:
    struct Corner {
        Exact onA;
        Exact difference;
    };

    // Keeps only the corners that the nearest point needs. The newest is always one of them.
    void Reduce() {
        const size_t newest = _count - 1;
        unsigned bestFace = 0;
        _nearest = _corners[newest];
        for (unsigned face = 1; face < 1u << newest; ++face) {
            const std::optional<Corner> found = Project(face);
            if (found && Squared(found->difference) < Squared(_nearest.difference)) {
                _nearest = *found;
                bestFace = face;
            }
        }
        _count = 0;
        for (size_t i = 0; i <= newest; ++i) {
            if (i == newest || (bestFace >> i & 1)) _corners[_count++] = _corners[i];
        }
    }

    // The origin's foot on the face between the newest corner and those in the mask, if it falls inside that face.
    std::optional<Corner> Project(unsigned face) const {
        const Corner& newest = _corners[_count - 1];
        glm::dmat3 edges(0);
        glm::dmat3 edgesOnA(0);
        glm::dmat3 unused(0);
        for (int i = 0; i < 3; ++i) {
            if (face >> i & 1) {
                edges[i] = _corners[i].difference - newest.difference;
                edgesOnA[i] = _corners[i].onA - newest.onA;
            } else {
                unused[i][i] = 1;
            }
        }
        const glm::dmat3 products = glm::transpose(edges) * edges + unused;
        const bool isFlat = glm::determinant(products) <= 1e-13 * products[0][0] * products[1][1] * products[2][2];
        if (isFlat) return std::nullopt;
        const Exact weights = glm::inverse(products) * (-newest.difference * edges);
        if (std::min({weights.x, weights.y, weights.z}) < 0 || weights.x + weights.y + weights.z > 1) {
            return std::nullopt;
        }
        return Corner{newest.onA + edgesOnA * weights, newest.difference + edges * weights};
    }

    static double Squared(const Exact& vector) { return glm::dot(vector, vector); }

    std::array<Corner, 4> _corners;
    size_t _count = 0;
    Corner _nearest;
};

Bounds BoundsOf(const Convex& convex, float gap) {
    Bounds bounds;
    for (const Vec3& axis : {RIGHT, UP, FORWARD}) {
        bounds.Add(convex.FurthestAlong(axis) + axis * gap);
        bounds.Add(convex.FurthestAlong(-axis) - axis * gap);
    }
    return bounds;
}

// The points in their order, without the later copies of any. A mesh holds each corner once for every face that meets
// there, and the search for the furthest point, which keeps the first of equals, finds the same without them.
std::vector<Vec3> FirstCopies(std::span<const Vec3> points) {
    const auto bits = [&](uint32_t i) {
        return std::array{std::bit_cast<uint32_t>(points[i].x), std::bit_cast<uint32_t>(points[i].y),
                          std::bit_cast<uint32_t>(points[i].z)};
    };
    std::vector<uint32_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](uint32_t i) { return std::pair(bits(i), i); });
    std::vector<bool> isFirst(points.size());
    for (size_t k = 0; k < order.size(); ++k) isFirst[order[k]] = k == 0 || bits(order[k]) != bits(order[k - 1]);

    std::vector<Vec3> firsts;
    for (size_t i = 0; i < points.size(); ++i) {
        if (isFirst[i]) firsts.push_back(points[i]);
    }
    return firsts;
}

// Towards the faces, edges and corners of a cube, and towards the corners of each face from nearly above it.
std::vector<Vec3> HullDirections() {
    constexpr float STEEP = 3;
    std::vector<Vec3> directions;
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        for (float y : {-1.0f, 0.0f, 1.0f}) {
            for (float z : {-1.0f, 0.0f, 1.0f}) {
                if (x != 0 || y != 0 || z != 0) directions.emplace_back(x, y, z);
                if (x * y * z == 0) continue;
                directions.insert(directions.end(), {{x * STEEP, y, z}, {x, y * STEEP, z}, {x, y, z * STEEP}});
            }
        }
    }
    return directions;
}

}  // namespace

Vec3 Convex::FurthestAlong(const Vec3& direction) const {
    const auto furthest = [&](const Mat4& matrix) {
        return TransformPoint(matrix, Furthest(points, direction * glm::mat3(matrix)));
    };
    const Vec3 first = furthest(placement);
    if (!secondPlacement) return first;
    const Vec3 second = furthest(*secondPlacement);
    return glm::dot(second - first, direction) > 0 ? second : first;
}

// The Gilbert-Johnson-Keerthi walk towards the origin.
std::optional<Vec3> FindTouch(const Convex& a, const Convex& b, float gap) {
    Simplex simplex;
    simplex.Add(a.FurthestAlong(-UP), b.FurthestAlong(UP));
    for (int i = 0; i < MAX_ITERATIONS; ++i) {
        const double distance = glm::length(simplex.Nearest());
        if (distance <= gap + TOLERANCE || simplex.IsFull()) return simplex.NearestOnA();
        const Vec3 apart(simplex.Nearest() / distance);
        const Vec3 onA = a.FurthestAlong(-apart);
        const Vec3 onB = b.FurthestAlong(apart);
        if (glm::dot(onA - onB, apart) > gap + TOLERANCE / 2) break;
        simplex.Add(onA, onB);
    }
    return std::nullopt;
}

std::optional<Vec3> FindTouch(const Convex& a, const ColliderShape& b, const Mat4& placement, float gap) {
    if (b.triangles.empty()) return FindTouch(a, Convex{b.points, placement}, gap);

    const Bounds reach = BoundsOf(a, gap).Transformed(Inverse(placement));
    for (size_t i = 0; i < b.triangles.size(); i += 3) {
        const std::array corners{b.points[b.triangles[i]], b.points[b.triangles[i + 1]], b.points[b.triangles[i + 2]]};
        const Bounds bounds{glm::min(glm::min(corners[0], corners[1]), corners[2]),
                            glm::max(glm::max(corners[0], corners[1]), corners[2])};
        if (!bounds.Intersects(reach)) continue;
        if (const auto touch = FindTouch(a, Convex{corners, placement}, gap)) return touch;
    }
    return std::nullopt;
}

std::vector<Vec3> HullCorners(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Bounds bounds;
    for (const Vec3& point : points) bounds.Add(point);
    // Seen as if it filled a cube, so that a long shape gets as many corners across as along.
    const Vec3 size = glm::max(bounds.Size(), Vec3(TOLERANCE));

    const std::vector<Vec3> candidates = FirstCopies(points);
    std::vector<Vec3> corners;
    for (const Vec3& direction : HullDirections()) {
        const Vec3& corner = Furthest(candidates, direction / size);
        if (std::ranges::find(corners, corner) == corners.end()) corners.push_back(corner);
    }
    return corners;
}

}  // namespace engine
