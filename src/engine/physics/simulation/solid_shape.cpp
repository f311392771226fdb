/*
 * Turns an actor's colliders into shapes for Bullet, with their points scaled and taken relative
 * to a shared centre. The centre must be complete before the first part is built, since the part
 * builders subtract it. Bullet keeps plain pointers to meshes and child shapes, so this object
 * owns them for as long as the whole is in use.
 */
#include "engine/physics/simulation/solid_shape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/actor.h"
#include "engine/physics/simulation/convex.h"

namespace engine {
namespace {

// The solver wraps a hull in a rounded skin, and is quick for as long as only the skins overlap.
constexpr float SKIN = 0.08f;
constexpr float THINNEST_SKIN = 0.005f;

}  // namespace

SolidShape::SolidShape(const Actor& actor, bool isMovable) {
    const Vec3& scale = actor.pose.scale;
    for (const Collider* collider : actor.colliders) {
        // A plain mean, whatever the colliders' sizes: centres at x = 0 and 4 with a scale of 2
        // give 4.
        _centerOfMass += collider->Shape().center * scale / static_cast<float>(actor.colliders.size());
    }
    for (const Collider* collider : actor.colliders) {
        const ColliderShape& shape = collider->Shape();
        if (shape.triangles.empty()) {
            AddHull(shape.points, scale);
        } else if (isMovable) {
            // Bullet's triangle mesh shape is for things that stay still, so a moving mesh is
            // replaced by its hull.
            AddHull(HullCorners(shape.points), scale);
        } else {
            AddTriangles(shape, scale);
        }
    }
    // A body without colliders still needs a shape to fall with.
    if (_parts.empty()) _parts.push_back(std::make_unique<btSphereShape>(1.0f));
    if (_parts.size() > 1) JoinParts();
}

SolidShape::~SolidShape() = default;

void SolidShape::AddHull(const std::vector<Vec3>& points, const Vec3& scale) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Add(point * scale);
    // The floor keeps the divisor above zero for flat shapes, and the skin at 0.005 or more.
    const Vec3 half = glm::max(bounds.Size() / 2.0f, Vec3(2 * THINNEST_SKIN));
    const float skin = std::min({SKIN, half.x / 2, half.y / 2, half.z / 2});

    // Drawn in by the skin, so that things rest on the ground and not above it.
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& point : points) {
        // Half a side of 1 with a skin of 0.08 shrinks to 0.92, and the margin brings it back to
        // 1.
        const Vec3 inner = bounds.Center() + (point * scale - bounds.Center()) * (half - skin) / half - _centerOfMass;
        hull->addPoint({inner.x, inner.y, inner.z}, false);
    }
    hull->setMargin(skin);
    // The bounds include the margin, so they are worked out once, after it is set.
    hull->recalcLocalAabb();
    _parts.push_back(std::move(hull));
}

void SolidShape::AddTriangles(const ColliderShape& shape, const Vec3& scale) {
    const auto corner = [&](size_t index) {
        const Vec3 point = shape.points[shape.triangles[index]] * scale - _centerOfMass;
        return btVector3(point.x, point.y, point.z);
    };
    btTriangleMesh& mesh = *_triangles.emplace_back(std::make_unique<btTriangleMesh>());
    for (size_t i = 0; i < shape.triangles.size(); i += 3) mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    _parts.push_back(std::make_unique<btBvhTriangleMeshShape>(&mesh, true));
}

void SolidShape::JoinParts() {
    auto whole = std::make_unique<btCompoundShape>(false);
    // The points are already around the shared centre, so no child needs an offset.
    for (const auto& part : _parts) whole->addChildShape(btTransform::getIdentity(), part.get());
    _parts.push_back(std::move(whole));
}

}  // namespace engine
