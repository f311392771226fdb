#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/base/maths.h"

namespace engine {

// A copy of what was drawn, for screenshots and tests.
struct Picture {
    int width = 0;
    int height = 0;
    // Red, green and blue bytes, the bottom row first.
    Bytes pixels;

    // At fractions of the width and height, from the bottom left.
    Color At(float x, float y) const;
    [[nodiscard]] bool SavePng(const std::string& path) const;
};

}  // namespace engine
