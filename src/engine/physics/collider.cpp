/*
 * Turns boxes and meshes into points and triangles in the node's own space, and tells Physics when
 * a collider appears, changes or goes. Shape calls the subclass's MakeShape on first use and keeps
 * the result until OnShapeChanged drops it. A setter must therefore store its new value before it
 * calls OnShapeChanged.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/actor.h"
#include "engine/physics/simulation/convex.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

void Append(ColliderShape& shape, const Mesh& mesh, const Mat4& matrix) {
    if (!mesh.IsDrawable()) return;
    // Indices count from the start of their own mesh, so they are shifted by the points already
    // gathered: after a mesh of 8 points, index 2 of the next becomes 10.
    const auto first = static_cast<uint32_t>(shape.points.size());
    for (const Vec3& position : mesh.Data().positions) shape.points.push_back(TransformPoint(matrix, position));
    for (uint32_t index : mesh.Data().indices) shape.triangles.push_back(first + index);
}

void AppendShown(ColliderShape& shape, const Node& node, const Mat4& matrix) {
    const auto* renderer = node.Get<MeshRenderer>();
    // A node that shows a mesh ends the descent, and nothing below it is added.
    if (renderer && renderer->GetMesh()) return Append(shape, *renderer->GetMesh(), matrix);
    for (const Node* child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        // The matrix starts as the identity at the collider's node and takes in only the poses
        // below it. The node's own pose and scale stay out, since users of the shape apply the
        // world matrix themselves.
        AppendShown(shape, *child,
                    matrix * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
    }
}

}  // namespace

void Collider::SetWielder(Node* wielder) {
    _wielder = wielder;
}

Node* Collider::Wielder() const {
    return _wielder;
}

const ColliderShape& Collider::Shape() const {
    if (!_shape) {
        // Each point adds its share of the mean. An empty shape skips the loop, so nothing is
        // divided by zero.
        _shape = MakeShape();
        for (const Vec3& point : _shape->points) {
            _shape->bounds.Add(point);
            _shape->center += point / static_cast<float>(_shape->points.size());
        }
    }
    return *_shape;
}

void Collider::Destroy() {
    SetEnabled(false);
    Component::Destroy();
}

void Collider::OnShapeChanged() {
    _shape.reset();
    if (IsActiveAndEnabled()) Use<Physics>().Notice(GetNode());
}

void Collider::OnEnable() {
    // Makes the next refresh give the actor a new serial and forget where its sweep started, as if
    // it had just been put there.
    Use<Physics>().Notice(GetNode()).startsAfresh = true;
}

void Collider::OnDisable() {
    Use<Physics>().Notice(GetNode());
}

void Collider::OnHierarchyChanged() {
    // Under a new parent the node may jump, and that jump must not be swept as if it were a
    // movement.
    if (IsActiveAndEnabled()) Use<Physics>().Notice(GetNode()).sweepStart.reset();
}

void BoxCollider::SetCenter(const Vec3& center) {
    if (center == _center) return;
    _center = center;
    OnShapeChanged();
}

void BoxCollider::SetSize(const Vec3& size) {
    if (size == _size) return;
    _size = size;
    OnShapeChanged();
}

void BoxCollider::Describe(Fields& fields) {
    fields("center", _center);
    fields("size", _size);
}

ColliderShape BoxCollider::MakeShape() const {
    ColliderShape shape;
    // Without points the collider is passed over by EnabledColliders. A box that is flat along one
    // axis still gets its eight corners.
    if (_size == Vec3()) return shape;
    for (float x : {-0.5f, 0.5f}) {
        for (float y : {-0.5f, 0.5f}) {
            // With center [0, 6, 0] and size [5, 12, 5], y runs from 6 - 6 = 0 to 6 + 6 = 12.
            for (float z : {-0.5f, 0.5f}) shape.points.push_back(_center + _size * Vec3(x, y, z));
        }
    }
    return shape;
}

void HullCollider::Describe(Fields& fields) {
    fields("mesh", _mesh);
}

ColliderShape HullCollider::GatherMeshes() const {
    ColliderShape shape;
    if (_mesh) {
        Append(shape, *_mesh, Mat4(1));
    } else {
        AppendShown(shape, GetNode(), Mat4(1));
    }
    return shape;
}

ColliderShape HullCollider::MakeShape() const {
    // Only the points are passed on. The triangles are left out, because a shape that has them is
    // not treated as a hull.
    return {.points = HullCorners(GatherMeshes().points)};
}

}  // namespace engine
