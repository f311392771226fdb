#include "engine/base/random_source.h"

#include <algorithm>

namespace engine {

// SplitMix64.
uint64_t RandomSource::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    constexpr uint32_t STEPS = (1 << 24) - 1;
    return static_cast<float>(NextBits() & STEPS) / STEPS;
}

float RandomSource::Range(float min, float max) {
    return Clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

int RandomSource::Range(int min, int max) {
    const int64_t span = static_cast<int64_t>(max) - min;
    if (span == 0) return min;
    const auto step = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(min + (span > 0 ? step : -step));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * PI);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine
