#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

// A collider's geometry in its node's space.
struct ColliderShape {
    // The shape is their convex hull, unless there are triangles. Without points it touches nothing.
    std::vector<Vec3> points;
    // Three indices of points for each.
    std::vector<uint32_t> triangles;
    Bounds bounds;
    // The mean of the points.
    Vec3 center;
};

// A shape that takes part in contacts while it is enabled. It follows its node's pose and scale, and the node's layer
// decides whether it is solid, a sensor or nothing at all (see LayerRules). It belongs to the Body on the same node;
// without one it stands where it is put. Contacts go to the OnCollision hooks of that node's components.
class Collider : public Component {
public:
    // The colliders on that node never touch this one. Those on the nodes above it need no naming; this is for a
    // blade that leaves the hand.
    void SetWielder(Node* wielder);
    Node* Wielder() const;

    const ColliderShape& Shape() const;

    // Also disables the collider at once.
    void Destroy();

protected:
    void OnShapeChanged();

private:
    // Leaves `bounds` and `center` to the caller.
    virtual ColliderShape MakeShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    mutable std::optional<ColliderShape> _shape;
    Handle<Node> _wielder;
};

//     BoxCollider: {center: [0, 6, 0], size: [5, 12, 5]}
class BoxCollider : public Collider {
public:
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

    void Describe(Fields& fields) override;

private:
    ColliderShape MakeShape() const override;

    Vec3 _center;
    Vec3 _size{1};
};

// The convex hull of `mesh` or, when none is named, of what the mesh renderers on the node show (on the nodes below
// it, if it has none itself). A round mesh is thinned to a few dozen corners. The meshes are read once, on first use.
class HullCollider : public Collider {
public:
    void Describe(Fields& fields) override;

protected:
    // Every vertex and triangle.
    ColliderShape GatherMeshes() const;

private:
    ColliderShape MakeShape() const override;

    std::shared_ptr<Mesh> _mesh;
};

// The same meshes triangle by triangle, for scenery that is not convex. It is slower and has no inside, and a moving
// body collides as its hull all the same.
class MeshCollider : public HullCollider {
private:
    ColliderShape MakeShape() const override { return GatherMeshes(); }
};

}  // namespace engine
