#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

// Where a plane crosses one triangle.
struct RimEdge {
    Vec3 from;
    Vec3 to;
    Color color;
};

struct Outline {
    std::vector<Vec3> points;
    // The mean of its edges'.
    Color color;
};

// Joins the edges end to start into closed outlines of three points or more. The nearest start is taken, so a seam
// whose vertices differ by a rounding error does no harm. Loose faces, such as marks painted on the ground, stay out
// of the outlines near them.
std::vector<Outline> ChainOutlines(std::vector<RimEdge> edges);

// Triangles that fill an outline and are wound as it is, three indices for each. The index after the last point
// stands for `middle`. Every edge of the outline is used exactly once, however tangled it is.
std::vector<uint32_t> FillOutline(const std::vector<Vec2>& outline, const Vec2& middle);

}  // namespace engine
