#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

// Space is left-handed with y up and +z forward. Angles are in degrees. Vectors start at zero and rotations at
// identity. Nothing here returns NaN for finite input.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
// Beware that its constructor takes w first. Apply one with Rotate, which also copes with an all-zero rotation.
using Quat = glm::quat;

inline constexpr float PI = 3.14159274f;
inline constexpr float DEG_TO_RAD = 0.017453292f;
inline constexpr float RAD_TO_DEG = 57.29578f;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat IDENTITY{1, 0, 0, 0};

// Unlike std::clamp this accepts crossed limits; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

float InverseLerp(float from, float to, float value);
// The value wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
// Halves go to the even neighbour. Like the three below it saturates instead of overflowing.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

float MoveTowards(float from, float to, float maxDelta);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);
// One step of a critically damped spring that arrives in about `smoothTime`.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime);

bool Approximately(float a, float b);
// Less than 0.00001 apart.
bool Approximately(const Vec2& a, const Vec2& b);
bool Approximately(const Vec3& a, const Vec3& b);
// A dot product above 0.999999.
bool Approximately(const Quat& a, const Quat& b);

template <class Vector>
float SqrLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

// Zero, and anything too short to have a direction, gives zero.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);
// All-zero gives identity.
Quat Normalized(const Quat& rotation);
Vec3 ClampLength(const Vec3& vector, float maxLength);
// In [0, 180]; 0 when either vector is zero.
float Angle(const Vec3& from, const Vec3& to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

// Turns about z, then x, then y. Positive y turns +z to +x; positive x looks down.
Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);
// Each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// The shortest rotation between two directions. Opposite ones turn about y where they can.
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat LookRotation(const Vec3& forward, const Vec3& up = UP);
Quat Inverse(const Quat& rotation);
Vec3 Rotate(const Quat& rotation, const Vec3& vector);
// Both take the short way round and clamp t.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
float Angle(const Quat& from, const Quat& to);

// Scales, then rotates, then translates.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);
// A singular matrix gives the one that maps everything to the origin.
Mat4 Inverse(const Mat4& matrix);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

// Not premultiplied, each channel from 0 to 1. Starts as opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The bytes r, g, b, a in memory order.
    uint32_t Packed() const;

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Sharing more than an edge.
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box. It starts empty, so that adding points to it just works.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : min * 0.5f + max * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    void Add(const Vec3& point);
    void Add(const Bounds& other);
    bool Intersects(const Bounds& other) const;
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
