#pragma once

#include <array>
#include <span>

#include "engine/base/maths.h"
#include "engine/scene/node.h"

namespace engine {

// In world space.
struct ContactPoint {
    Vec3 point;
    // Points from the other object to the one that is told.
    Vec3 normal;
};

// What a collider's node is told about a touch. It is plain data and may be kept. Two nodes have one contact, however
// many colliders each carries, so `other.Id()` tells contacts apart.
struct Collision {
    static constexpr size_t MAX_POINTS = 4;

    // The other collider's own node. Null when a contact ends because that node was destroyed.
    Handle<Node> other;

    // At least one; at the end of a contact, the last that were seen. A sensor reports a single point, which lies in
    // both shapes and as deep in what it met as the sensor got.
    std::span<const ContactPoint> Points() const { return {_points.data(), _pointCount}; }
    // Those beyond MAX_POINTS are dropped.
    void AddPoint(const ContactPoint& point) {
        if (_pointCount < MAX_POINTS) _points[_pointCount++] = point;
    }

private:
    std::array<ContactPoint, MAX_POINTS> _points;
    size_t _pointCount = 0;
};

}  // namespace engine
