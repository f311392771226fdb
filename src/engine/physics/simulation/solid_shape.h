#pragma once

#include <memory>
#include <vector>

#include "engine/base/maths.h"

class btCollisionShape;
class btTriangleMesh;

namespace engine {

struct Actor;
struct ColliderShape;

// All of an actor's colliders as one shape for the solver, at their size in the world and around their centre of mass.
class SolidShape {
public:
    SolidShape(const Actor& actor, bool isMovable);
    ~SolidShape();

    btCollisionShape& Get() const { return *_parts.back(); }
    // From the node's origin: scaled, but not turned.
    const Vec3& CenterOfMass() const { return _centerOfMass; }

private:
    void AddHull(const std::vector<Vec3>& points, const Vec3& scale);
    void AddTriangles(const ColliderShape& shape, const Vec3& scale);
    void JoinParts();

    Vec3 _centerOfMass;
    std::vector<std::unique_ptr<btTriangleMesh>> _triangles;
    // The last is the whole.
    std::vector<std::unique_ptr<btCollisionShape>> _parts;
};

}  // namespace engine
