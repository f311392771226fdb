#pragma once

#include <string>

#include "engine/base/maths.h"
#include "engine/host/picture.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;
    // In the desktop's units; a dense display has more pixels than that.
    int width = 540;
    int height = 960;
    // Needs no display and shows nothing.
    bool offscreen = false;
};

// The window and its OpenGL ES 3.0 context, which is current for as long as the window lives. Its framebuffer has
// depth and stencil and is not multisampled. It must outlive the engine, which frees GL objects as it shuts down.
class Window {
public:
    // Throws StartError when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the framebuffer.
    Vec2 PixelSize() const;
    // The pixels that show the game, from the bottom left: the largest centred part with the shape that the window
    // had at first.
    Rect Viewport() const;
    // Where a point of the window (desktop units, y down) lies in the viewport, as fractions from its bottom left.
    Vec2 ToViewport(const Vec2& point) const;
    Vec2 FromViewport(const Vec2& fractions) const;

    // The viewport's part of the framebuffer. Call it after drawing and before Present.
    Picture TakePicture() const;
    void Present();
    // Replaces a context that the system has taken away. Every GL object is gone afterwards.
    void RecreateContext();

private:
    void Open(const WindowSettings& settings);
    void CreateContext();
    void Close();
    float PixelsPerUnit() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Vec2 _shape;
};

}  // namespace engine
