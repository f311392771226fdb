/*
 * Keeps the seconds per tick in an engine service, which the getter and the setter both reach
 * through engine::Use.
 */
#include "config/constants/define_constant.h"

#include "engine/scene/engine.h"

namespace game {

namespace {

struct ChosenFrameInterval : engine::Service {
    float seconds = 0;
};

}  // namespace

float DefineConstant::FRAME_INTERVAL() {
    return engine::Use<ChosenFrameInterval>().seconds;
}

void DefineConstant::SetFrameInterval(float interval) {
    engine::Use<ChosenFrameInterval>().seconds = interval;
}

}  // namespace game
