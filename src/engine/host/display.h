#pragma once

#include "engine/host/window.h"
#include "engine/render/frame_renderer.h"

namespace engine {

// A window together with the renderer that draws the running engine into it.
class Display {
public:
    // Throws StartError when there is no display or no OpenGL ES 3.0.
    explicit Display(const WindowSettings& settings) : _window(settings) {}

    Window& GetWindow() { return _window; }
    const FrameStats& Stats() const { return _renderer.Stats(); }

    // Draws a picture and puts it on the screen.
    void Refresh();
    // Draws a picture and returns it, without the letterbox.
    Picture TakePicture();
    // Carries on in a new context after the old one was lost.
    void RecoverContext();

private:
    void Draw();

    Window _window;
    FrameRenderer _renderer;
};

}  // namespace engine
