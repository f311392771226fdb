#pragma once

#include "engine/base/maths.h"

namespace game {

// The part of an arena that is still in play. The fields are distances from the origin, not coordinates: it spans x
// from -left to right and z from -bottom to top. The closing map goes round the edges by their numbers.
struct MapRect {
    static constexpr int LEFT_EDGE = 0;
    static constexpr int RIGHT_EDGE = 1;
    static constexpr int TOP_EDGE = 2;
    static constexpr int BOTTOM_EDGE = 3;
    static constexpr int EDGE_COUNT = 4;
    static const MapRect zero;

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    // An index that is no edge is logged; it reads as 0 and is not written.
    float operator[](int index) const;
    void Set(int index, float distance);

    // The edges count as inside, and height does not matter.
    bool Contains(const engine::Vec3& pos) const;
    // Moves a position onto the nearest edge when Contains says it is outside, and says so. What it gives is always
    // inside.
    bool Clamp(engine::Vec3& pos) const;

    // Outwards from an edge.
    static engine::Vec3 GetNormal(int index);
};

inline constexpr MapRect MapRect::zero{};

}  // namespace game
