#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/base/maths.h"

namespace engine {
class Node;
}

namespace framework {
class UI3DEffect;
}

namespace test {

// What a window's 3D view draws, as a rectangle in the local space of another part of the interface: the bounds of the
// object's triangles as the view's camera sees them, cut off at the view's edges or not. None while it shows nothing.
std::optional<engine::Rect> DrawnRect(const framework::UI3DEffect& view, const engine::Node& space, bool isCut);

// Whether the rectangle lies within that part's own, less the margin on each side.
testing::AssertionResult LiesWithin(const engine::Rect& rect, const engine::Node& frame, float margin = 0);

}  // namespace test
