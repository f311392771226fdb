#pragma once

#include <memory>

#include "engine/render/picture.h"

namespace engine {

// In pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct FrameStats {
    // Of every pass: shadows, cameras and painters.
    int drawCalls = 0;
    int triangles = 0;
    // The cameras that drew into a texture.
    int textureViews = 0;
    // The meshes, textures and programs that are on the graphics card.
    int residentObjects = 0;
    // Whether the pixels were filled by the processor rather than by a graphics card.
    bool software = false;
};

// Draws the running engine's cameras and painters with OpenGL ES 3.0, and owns every GL object. Whoever owns the
// context makes one after it, destroys it before it, and has the context current for every call. It may outlive an
// engine and draw the next. The window needs neither depth nor samples: the renderer has buffers of its own.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    // Draws into the window's framebuffer, of that many pixels. The game's screen fills `area`, and the rest is black.
    void Draw(int width, int height, const PixelRect& area);
    // The game's screen as last drawn, opaque.
    Picture ReadPixels() const;
    // Of the last Draw.
    const FrameStats& Stats() const { return _stats; }

    // The context was lost and another is current: everything is made again as it is needed.
    void OnContextLost();

private:
    class Backend;

    // Made by the first Draw.
    std::unique_ptr<Backend> _backend;
    FrameStats _stats;
};

}  // namespace engine
