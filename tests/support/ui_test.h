#pragma once

#include <string_view>

#include "engine/base/maths.h"
#include "support/engine_test.h"

namespace test {

// An engine with an overlay canvas, whose units are the screen's 1080 by 1920 pixels.
class UiTest : public EngineTest {
protected:
    UiTest();

    // Puts nodes on the canvas, written as in a window's file.
    engine::Node& Show(std::string_view yaml);

    // Each of these takes one tick.
    void Press(const engine::Vec2& screen);
    void Move(const engine::Vec2& screen);
    void Release();
    void Tap(const engine::Vec2& screen);

    engine::Handle<engine::Node> canvas;
};

}  // namespace test
