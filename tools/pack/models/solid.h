#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"

namespace pack {

// A flat, convex piece of a model's surface, clockwise seen from outside.
struct Face {
    std::vector<engine::Vec3> corners;
    // Its place along and around the shape that it came from, which patterns go by.
    int band = 0;
    int stripe = 0;
    // The innermost part that gives one decides.
    std::optional<engine::Color> color;
    float shade = 1;
    // How far, from 0 to 1, it is lit as if it faced up, where it shows its own colour.
    float glow = 0;
    // The node that it follows, and in whose space it lies. Empty for the mesh's own.
    std::string bone;

    engine::Vec3 Center() const;
    engine::Vec3 Normal() const;
};

// Faces that meet have exactly the same corners there, so a closed surface stays closed whatever is done to it.
using Solid = std::vector<Face>;
using Ring = std::vector<engine::Vec3>;

enum class Ends { Capped, Joined };

// A closed surface over rings of equally many points. A face's band is its ring and its stripe its point; a cap takes
// the nearest band. The rings may run either way round, and points may coincide.
Solid Loft(const std::vector<Ring>& rings, Ends ends);
// One side of a flat ring that need not be convex.
Solid Fill(const Ring& ring);

void Transform(Solid& solid, const engine::Mat4& matrix);
void TurnInsideOut(Solid& solid);
Solid Triangulated(const Solid& solid);
// Negative when it is inside out.
float Volume(const Solid& solid);

}  // namespace pack
