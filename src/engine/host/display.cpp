/*
 * Draws the engine into the window, then either presents the result or reads its pixels back. Both
 * ways share Draw, which measures the window anew each time, so a resize needs no call.
 */
#include "engine/host/display.h"

#include "engine/base/log.h"

namespace engine {

void Display::Refresh() {
    Draw();
    _window.Present();
    if (_window.IsContextLost()) RecoverContext();
}

Picture Display::TakePicture() {
    Draw();
    return _renderer.ReadPixels();
}

void Display::RecoverContext() {
    LogWarning("The graphics context was lost; making a new one");
    // The new context must exist before the renderer hears of the loss.
    _window.RecreateContext();
    _renderer.OnContextLost();
}

void Display::Draw() {
    const Vec2 size = _window.PixelSize();
    const Rect area = _window.Viewport();
    const PixelRect pixels{RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height)};
    Guarded("drawing", [&] { _renderer.Draw(RoundToInt(size.x), RoundToInt(size.y), pixels); });
}

}  // namespace engine
