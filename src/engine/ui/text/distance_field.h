#pragma once

#include <span>

#include "engine/base/maths.h"
#include "engine/render/picture.h"

namespace engine {

struct Segment {
    Vec2 from;
    Vec2 to;
};

// A picture of how far each pixel's centre is from closed outlines, which are given in pixels. Half way between black
// and white is on an outline, white is `spread` pixels inside and black as far outside.
Picture MakeDistanceField(std::span<const Segment> outlines, int width, int height, float spread);

}  // namespace engine
