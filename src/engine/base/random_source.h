#pragma once

#include <cstdint>

#include "engine/base/maths.h"

namespace engine {

// A small seeded generator that gives the same numbers on every platform.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : _state(seed) {}

    uint64_t NextBits();
    // From 0 to 1, both included.
    float Value();
    // Both ends included.
    float Range(float min, float max);
    // `max` is excluded; equal ends give that number.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t _state;
};

}  // namespace engine
