#pragma once

#include <cmath>

#include "engine/base/maths.h"

namespace framework {

struct DoubleEx {
    static constexpr float APPROXIMATELY = 0.0001f;

    static bool Approximately(float x, float y) { return std::abs(x - y) < APPROXIMATELY; }
};

// Vectors on the ground plane.
struct Vector3Ex {
    static engine::Vec3 YZero(const engine::Vec3& vec) { return {vec.x, 0, vec.z}; }
    static engine::Vec2 YZeroV2(const engine::Vec3& vec) { return {vec.x, vec.z}; }
    static engine::Vec2 YZeroV2Normalize(const engine::Vec3& vec) { return engine::Normalized(YZeroV2(vec)); }
    static engine::Vec3 ZValue(const engine::Vec3& vec, float value) { return {vec.x, vec.y, value}; }
};

struct Point {
    bool Approximately(const Point& point) const {
        return DoubleEx::Approximately(x, point.x) && DoubleEx::Approximately(y, point.y);
    }

    float x = 0;
    float y = 0;
};

struct Circle {
    Circle(Point middle, float r) : center(middle), radius(r) {}
    Circle(float x, float y, float r) : Circle(Point{x, y}, r) {}

    // Between the centres.
    double Distance(const Circle& other) const {
        return std::hypot(static_cast<double>(center.x - other.center.x), center.y - other.center.y);
    }

    // Whether the outlines cross in two points, which touching and nested circles do not.
    bool Intersect(const Circle& other) const {
        const double distance = Distance(other);
        return std::abs(radius - other.radius) < distance && distance < radius + other.radius;
    }

    bool Approximately(const Circle& other) const {
        return center.Approximately(other.center) && DoubleEx::Approximately(radius, other.radius);
    }

    Point center;
    float radius;
};

}  // namespace framework
