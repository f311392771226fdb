#pragma once

#include <string>

#include "engine/base/maths.h"

struct SDL_Window;

namespace engine {

struct Picture;

struct WindowSettings {
    // In the desktop's units; a dense display has more pixels than that. 0 picks a portrait that fits the display.
    int width = 540;
    int height = 960;
    // Needs no display and shows nothing.
    bool offscreen = false;
};

// The window and its OpenGL ES 3.0 context, which is current for as long as the window lives. It is hidden until
// Show, and does not depend on the engine: it can be opened before one or after, and outlive several.
class Window {
public:
    // Throws StartError when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // For the title bar and the task bar. The picture must be in colour.
    void SetIcon(Picture icon);
    void Show(const std::string& title);
    // Minimised or hidden.
    bool IsOutOfSight() const;
    // Width and height as it opened. The game keeps these proportions, however the window is resized.
    const Vec2& Shape() const { return _shape; }

    // The size of the framebuffer.
    Vec2 PixelSize() const;
    // The pixels that show the game, from the bottom left: the largest centred part of the right shape.
    Rect Viewport() const;
    // Where a point of the window (desktop units, y down) lies in the viewport, as fractions from its bottom left.
    Vec2 ToViewport(const Vec2& point) const;
    Vec2 FromViewport(const Vec2& fractions) const;

    void Present();
    // Whether the driver has taken the context away, as after a reset of the graphics card.
    bool IsContextLost() const;
    // Every GL object is gone afterwards.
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
