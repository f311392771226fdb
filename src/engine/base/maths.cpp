/*
 * Supplies the engine's arithmetic on numbers, vectors, rotations, matrices, colours and boxes.
 * Angles go in and out in degrees and are turned into radians inside. Much degenerate input gets a
 * defined result instead of NaN: Normalized returns exactly zero for a vector too short to have a
 * direction, and the rotation functions compare with that zero to find cases without a usable
 * axis.
 */
#include "engine/base/maths.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>
#include <climits>

namespace engine {
namespace {

constexpr float EPSILON = 0.00001f;

template <class Vector>
Vector NormalizedVector(const Vector& vector) {
    const float length = glm::length(vector);
    // A NaN length fails this comparison too and gives the zero vector.
    return length > EPSILON ? vector / length : Vector();
}

// Solves a critically damped spring exactly, so splitting the time into more steps leads to the
// same place, apart from rounding. The caller keeps velocity between calls. From 0 to 10 at rest,
// with smoothTime 1 and deltaTime 0.5, omega is 2 and decay 0.368, so the result is 10 - 20 *
// 0.368 = 2.64 and velocity becomes 7.36.
template <class T>
T Damp(const T& from, const T& to, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return to + (offset + drift) * decay;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // A falling range works as well: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on length itself: a tiny negative value plus 360 becomes 360. Returning 0
    // then keeps the result below length.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // A half turn comes out as 180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

int TruncateToInt(double value) {
    // Converting NaN or an out-of-range double to int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT_MIN, INT_MAX));
}

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + (to < from ? -maxDelta : maxDelta);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for 0 prevents a division by zero when maxDistance is negative.
    return distance == 0 || distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so nothing but 0 itself is approximately 0.
    return std::abs(a - b) <= 0.000001f * std::max(std::abs(a), std::abs(b));
}

bool Approximately(const Vec2& a, const Vec2& b) {
    return SqrLength(a - b) < EPSILON * EPSILON;
}

bool Approximately(const Vec3& a, const Vec3& b) {
    return SqrLength(a - b) < EPSILON * EPSILON;
}

bool Approximately(const Quat& a, const Quat& b) {
    return glm::dot(a, b) > 0.999999f;
}

Vec2 Normalized(const Vec2& vector) {
    return NormalizedVector(vector);
}

Vec3 Normalized(const Vec3& vector) {
    return NormalizedVector(vector);
}

Quat Normalized(const Quat& rotation) {
    const float length = glm::length(rotation);
    return length > EPSILON ? rotation / length : IDENTITY;
}

Vec3 ClampLength(const Vec3& vector, float maxLength) {
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

float Angle(const Vec3& from, const Vec3& to) {
    // Sine and cosine both carry the product of the two lengths, so the inputs need not be
    // normalized. Unlike acos, atan2 stays accurate near 0 and 180 degrees.
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RAD_TO_DEG;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(const Vec3& degrees) {
    // The rightmost turn acts first: z about FORWARD, then x about RIGHT, then y about UP.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    // For Euler's order of turns, axes[2] is (sin y cos x, -sin x, cos y cos x), so level is the
    // size of cos x. The pitch is therefore found within 90 degrees of level, and -30 is returned
    // as 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 0.0001f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians * RAD_TO_DEG;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? IDENTITY : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    Vec3 axis = glm::cross(a, b);
    if (Normalized(axis) == Vec3()) {
        // The cross product vanishes for equal, opposite or zero vectors, and only opposite ones
        // need a turn.
        if (glm::dot(a, b) >= 0) return IDENTITY;
        const Vec3 preferred = std::abs(a.y) < 0.99f ? UP : RIGHT;
        // Removing the part along a leaves an axis perpendicular to it. RIGHT replaces UP when a
        // is nearly vertical, since almost nothing of UP would remain.
        axis = preferred - a * glm::dot(preferred, a);
    }
    return AngleAxis(Angle(a, b), axis);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // There is no sideways axis when up is parallel to forward or either is zero; the roll is then
    // left to FromToRotation.
    if (x == Vec3()) return FromToRotation(FORWARD, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(const Quat& rotation) {
    // The conjugate is the inverse only at unit length.
    return glm::conjugate(Normalized(rotation));
}

Vec3 Rotate(const Quat& rotation, const Vec3& vector) {
    return Normalized(rotation) * vector;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    const Quat a = Normalized(from);
    const Quat b = Normalized(to);
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips b to
    // blend along the shorter way.
    return Normalized(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

float Angle(const Quat& from, const Quat& to) {
    // The absolute value treats a quaternion and its negative as one rotation, and the limit of 1
    // keeps a rounding excess from making acos return NaN.
    const float cosine = std::min(std::abs(glm::dot(Normalized(from), Normalized(to))), 1.0f);
    return 2 * std::acos(cosine) * RAD_TO_DEG;
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Scale acts first, then rotation, then position. The rotation is not normalized here, so it
    // should have unit length.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    // A determinant that is zero, subnormal, infinite or NaN gives a matrix that sends every point
    // to the origin.
    if (!std::isnormal(glm::determinant(matrix))) return Compose(Vec3(), IDENTITY, Vec3());
    return glm::inverse(matrix);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // Checking the end refuses text with anything after the hex digits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

    // Times 17 repeats a hex digit, so #f80 gives 255, 136, 0, the same as #ff8800.
    if (text.size() == 3) return FromBytes((bits >> 8) * 17, (bits >> 4 & 0xF) * 17, (bits & 0xF) * 17);
    if (text.size() == 6) return FromBytes(bits >> 16, bits >> 8 & 0xFF, bits & 0xFF);
    if (text.size() == 8) return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
    return std::nullopt;
}

uint32_t Color::Packed() const {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128. Red goes into the lowest byte.
    const auto byte = [](float channel) { return static_cast<uint32_t>(Clamp01(channel) * 255 + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

void Bounds::Add(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that merely touch count as intersecting.
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = max * 0.5f - min * 0.5f;
    Vec3 reach;
    // Absolute values add up the furthest reach of the corners without visiting all eight. A
    // square with half sides of 1, turned by 45 degrees, reaches 0.707 + 0.707 = 1.414.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace engine
