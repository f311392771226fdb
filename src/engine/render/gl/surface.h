#pragma once

#include "engine/render/frame_renderer.h"
#include "engine/render/gl/gl_object.h"

namespace engine {

// A framebuffer with what is attached to it.
class Surface {
public:
    enum class Kind {
        // A texture.
        Color,
        // A texture and a depth buffer.
        ColorAndDepth,
        // Colour and depth with several samples in each pixel, to be resolved into another surface.
        Multisampled,
        // A depth texture that a shader compares with.
        ShadowMap
    };

    explicit Surface(Kind kind) : _kind(kind) {}

    // When the size changes, it starts out clear.
    void Resize(int width, int height);
    PixelRect Whole() const { return {0, 0, _width, _height}; }
    uint32_t FramebufferName() const { return _framebuffer; }
    uint32_t TextureName() const { return _texture; }

    // Drawing and clearing go to that part of it from now on.
    void Bind(const PixelRect& area) const;
    // `area` of this lands at `place` in that framebuffer; resolving needs the two to be equal.
    void CopyTo(uint32_t framebuffer, const PixelRect& area, const PixelRect& place) const;
    void ResolveInto(const Surface& target, const PixelRect& area) const;
    Picture ReadPixels() const;

private:
    void AttachTexture(uint32_t attachment, uint32_t format);
    GlObject AttachBuffer(uint32_t attachment, uint32_t format, int samples) const;

    Kind _kind;
    int _width = 0;
    int _height = 0;
    GlObject _framebuffer;
    GlObject _texture;
    GlObject _colorBuffer;
    GlObject _depthBuffer;
};

// These clear what the scissor lets through.
void ClearColor(const Color& premultiplied);
void ClearDepth();
void SetScissor(const PixelRect& area);

}  // namespace engine
