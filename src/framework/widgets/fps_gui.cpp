#include "framework/widgets/fps_gui.h"

#include "engine/scene/time.h"
#include "framework/text_format.h"

namespace framework {

using namespace engine;

namespace {

constexpr Rect PLACE{20, 0, 400, 100};
constexpr float FONT_SIZE = 50;

}  // namespace

void FPSGUI::Start() {
    _countingSince = Time::WallClock();
}

// By the wall clock: in game time every tick is equally long, however slow the machine.
void FPSGUI::Update() {
    ++_frameCount;
    const double elapsed = std::abs(Time::WallClock() - _countingSince);
    if (elapsed <= 1) return;
    _fps = TruncateToInt(_frameCount / elapsed);
    _frameCount = 0;
    _countingSince = Time::WallClock();
}

void FPSGUI::OnGui(Gui& gui) {
    gui.Label(PLACE, FormatText("<color=#ff0000>FPS:{0}</color>", _fps), FONT_SIZE);
}

}  // namespace framework
