#pragma once

#include "engine/base/maths.h"
#include "engine/scene/engine.h"

namespace engine {

// The screen as the game sees it. Its size is fixed at start; the origin is at the bottom left.
struct Screen {
    static int Width() { return Engine::Current().Settings().screenWidth; }
    static int Height() { return Engine::Current().Settings().screenHeight; }
    static Vec2 Size() { return Vec2(Width(), Height()); }
};

}  // namespace engine
