/*
 * Builds surfaces from rings of points and reworks them as lists of flat faces. Loft joins
 * neighbouring rings with quads and closes open ends through Fill, which cuts a ring that is not
 * convex into convex pieces. The order of a face's corners alone tells which side is out, so
 * whatever changes that order also changes Normal and the sign of Volume. Loft uses that sign at
 * the end to turn its result the right way.
 */
#include "pack/models/solid.h"

#include <algorithm>

#include "engine/render/geometry.h"

namespace pack {

using namespace engine;

namespace {

// Measured against Turn, which gives twice a corner's signed area, so this limit is an area and
// not an angle.
constexpr float STRAIGHT = 1e-6f;

// Twice the area, along the normal.
Vec3 AreaOf(const Ring& ring) {
    Vec3 area;
    // Triangles that turn the other way subtract, so the sum also holds for a ring that is not
    // convex.
    for (size_t i = 2; i < ring.size(); ++i) area += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return area;
}

Ring WithoutRepeats(Ring ring) {
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    return ring;
}

float Turn(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal) {
    return glm::dot(glm::cross(b - a, c - b), normal);
}

Ring CornerAt(const Ring& ring, size_t index) {
    return {ring[(index + ring.size() - 1) % ring.size()], ring[index], ring[(index + 1) % ring.size()]};
}

// A straight corner fails too. A square with an extra point halfway along its first side is
// therefore cut by Fill into a triangle and a quad.
bool IsConvex(const Ring& ring, const Vec3& normal) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const Ring corner = CornerAt(ring, i);
        if (Turn(corner[0], corner[1], corner[2], normal) < STRAIGHT) return false;
    }
    return true;
}

// The corner must bulge outwards and no other point may lie in its triangle or on its edge. Points
// are compared by position, so a second copy of one of the ear's own corners does not block it.
bool IsEar(const Ring& ring, size_t index, const Vec3& normal) {
    const Ring ear = CornerAt(ring, index);
    if (Turn(ear[0], ear[1], ear[2], normal) < STRAIGHT) return false;
    return std::ranges::none_of(ring, [&](const Vec3& point) {
        return std::ranges::find(ear, point) == ear.end() && Turn(ear[0], ear[1], point, normal) > -STRAIGHT &&
               Turn(ear[1], ear[2], point, normal) > -STRAIGHT && Turn(ear[2], ear[0], point, normal) > -STRAIGHT;
    });
}

void AddCap(Solid& solid, const Ring& ring, size_t band) {
    for (Face& face : Fill(ring)) {
        face.band = static_cast<int>(band);
        solid.push_back(std::move(face));
    }
}

}  // namespace

Vec3 Face::Center() const {
    Vec3 sum;
    for (const Vec3& corner : corners) sum += corner;
    return sum / static_cast<float>(corners.size());
}

Vec3 Face::Normal() const {
    const Vec3 area = AreaOf(corners);
    const float length = glm::length(area);
    return length > 0 ? area / length : UP;
}

Solid Loft(const std::vector<Ring>& rings, Ends ends) {
    Solid solid;
    // Three rings make three bands when joined, the last leading back to the first, but two when
    // capped.
    const size_t bands = ends == Ends::Joined ? rings.size() : rings.size() - 1;
    for (size_t band = 0; band < bands; ++band) {
        const Ring& from = rings[band];
        const Ring& to = rings[(band + 1) % rings.size()];
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            Ring corners = WithoutRepeats({from[i], from[next], to[next], to[i]});
            // Where one ring shrinks to a point the quad becomes a triangle. Where both do, two
            // corners are left and there is no face.
            if (corners.size() < 3) continue;
            solid.push_back({std::move(corners), static_cast<int>(band), static_cast<int>(i)});
        }
    }
    if (ends == Ends::Capped) {
        // The walls run forwards along the first ring and backwards along the last. Each cap has
        // to run against them for its faces to look the same way out.
        AddCap(solid, Ring(rings.front().rbegin(), rings.front().rend()), 0);
        AddCap(solid, rings.back(), bands - 1);
    }
    if (Volume(solid) < 0) TurnInsideOut(solid);
    return solid;
}

Solid Fill(const Ring& ring) {
    Ring left = WithoutRepeats(ring);
    if (left.size() < 3) return {};
    // Taken once from the whole ring, because each ear must be judged against the same direction
    // while the ring shrinks.
    const Vec3 normal = Face{left}.Normal();
    Solid solid;
    while (left.size() > 3 && !IsConvex(left, normal)) {
        // A ring that crosses itself may have no ear; then its last corner has to do.
        size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(left, ear, normal)) ++ear;
        solid.push_back({CornerAt(left, ear)});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    solid.push_back({std::move(left)});
    return solid;
}

void Transform(Solid& solid, const Mat4& matrix) {
    for (Face& face : solid) {
        for (Vec3& corner : face.corners) corner = TransformPoint(matrix, corner);
    }
    // A mirror reverses the order of the corners as seen from outside, so they are turned back.
    if (IsMirror(matrix)) TurnInsideOut(solid);
}

void TurnInsideOut(Solid& solid) {
    for (Face& face : solid) std::ranges::reverse(face.corners);
}

Solid Triangulated(const Solid& solid) {
    Solid triangles;
    for (const Face& face : solid) {
        for (size_t i = 2; i < face.corners.size(); ++i) {
            // A fan from the first corner, which works because faces are convex. The copy keeps
            // band, colour and bone.
            triangles.emplace_back(face).corners = {face.corners[0], face.corners[i - 1], face.corners[i]};
        }
    }
    return triangles;
}

// Adds up signed pyramids from the origin. For a unit cube with a corner there, three faces give 0
// and three give 2, and 6 / 6 is 1.
float Volume(const Solid& solid) {
    float sum = 0;
    for (const Face& face : solid) sum += glm::dot(face.corners.front(), AreaOf(face.corners));
    return sum / 6;
}

}  // namespace pack
