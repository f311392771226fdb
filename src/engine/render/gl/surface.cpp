/*
 * Makes framebuffers with their textures and renderbuffers, and draws into, copies and reads them.
 * Resize builds the attachments that the kind calls for; after that, Bind directs drawing to a
 * part, and CopyTo or ResolveInto passes the pixels on. They all work through GL's global bindings
 * and scissor state, so a copy has to be followed by a new Bind before more is drawn.
 */
#include "engine/render/gl/surface.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// Every ES 3.0 device has this many.
constexpr int SAMPLES = 4;

}  // namespace

// An unchanged size returns early and keeps the pixels. Otherwise the new size is stored first,
// because Whole and the attachments read it, and the framebuffer is bound so that they attach to
// it.
void Surface::Resize(int width, int height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    _framebuffer = GlObject(GlObject::Kind::Framebuffer);
    Bind(Whole());

    if (_kind == Kind::ShadowMap) {
        AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        // ES 3.0 lets a depth texture be filtered linearly only while it compares.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (_kind == Kind::Multisampled) {
        _colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, SAMPLES);
        _depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, SAMPLES);
    } else {
        AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
        // Zero samples means an ordinary buffer, with one value in each pixel.
        if (_kind == Kind::ColorAndDepth) _depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("cannot make a surface of {} by {} pixels", width, height);
    }
    ClearColor(CLEAR);
    ClearDepth();
}

void Surface::AttachTexture(uint32_t attachment, uint32_t format) {
    // glTexStorage2D fixes the size of a texture for good, so another size needs another texture.
    _texture = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, _width, _height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture, 0);
}

GlObject Surface::AttachBuffer(uint32_t attachment, uint32_t format, int samples) const {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Surface::Bind(const PixelRect& area) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // A negative size would be a GL error and leave the former viewport in place, so it becomes 0.
    glViewport(area.x, area.y, std::max(area.width, 0), std::max(area.height, 0));
    // Clearing ignores the viewport and heeds only the scissor, so a part of the surface needs
    // both.
    SetScissor(area);
    if (area == Whole()) glDisable(GL_SCISSOR_TEST);
}

void Surface::CopyTo(uint32_t framebuffer, const PixelRect& area, const PixelRect& place) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The scissor would crop the blit as well. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, place.x, place.y,
                      place.x + place.width, place.y + place.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::ResolveInto(const Surface& target, const PixelRect& area) const {
    CopyTo(target._framebuffer, area, area);
    // This spares a tiled graphics card from writing the samples out to memory.
    constexpr GLenum ATTACHMENTS[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // This relies on CopyTo having left this surface bound for reading. The samples are undefined
    // from here on.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, std::size(ATTACHMENTS), ATTACHMENTS);
}

Picture Surface::ReadPixels() const {
    Picture picture(_width, _height);
    if (picture.pixels.empty()) return picture;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // Rows come from the bottom up, as GL counts them.
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void ClearColor(const Color& premultiplied) {
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // glClear leaves depth alone while the depth mask is off. The mask stays on afterwards.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void SetScissor(const PixelRect& area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, std::max(area.width, 0), std::max(area.height, 0));
}

}  // namespace engine
