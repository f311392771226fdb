#pragma once

#include <array>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/picture.h"

namespace pack {

// One triangle in the world, already lit.
struct LitTriangle {
    std::array<engine::Vec3, 3> corners;
    // Its colour in the shade, and what the sun adds to that.
    engine::Vec3 shade;
    engine::Vec3 sun;
    // The ground's chequer: from x and z to squares, and what multiplies every second one.
    glm::mat2 toSquares{0};
    engine::Vec3 squareTint{1};
};

// How the triangles are seen. Like them it is plain numbers, whose bytes are the key to the cache.
struct Framing {
    int width = 0;
    int height = 0;
    engine::Mat4 cameraProjection;
    // Shadows fall only on what this takes in.
    engine::Mat4 sunProjection;
    // From the bottom of the picture to its top.
    std::array<engine::Vec3, 3> sky;
};

// Draws without a graphics card, which a machine that builds the game need not have. Safe on any thread.
engine::Picture Expose(const std::vector<LitTriangle>& triangles, const Framing& framing);

}  // namespace pack
