#pragma once

#include <optional>

#include "engine/base/bytes.h"
#include "engine/base/maths.h"

namespace engine {

enum class PixelFormat {
    // Four bytes, not premultiplied.
    Rgba,
    // One byte, which is the opacity of white.
    Alpha
};

// Pixels in memory. Rows run from the bottom up, like texture coordinates and the screen. Safe on any thread.
struct Picture {
    static constexpr int MAX_SIDE = 8192;

    Picture() = default;
    // All clear.
    Picture(int width, int height, PixelFormat format = PixelFormat::Rgba);
    Picture(int width, int height, const Color& fill);

    // Reads a PNG or JPEG file's bytes; nothing when they are neither, or when the picture is wider than `maxWidth`
    // or higher than `maxHeight`, which is known before any pixel is decoded.
    static std::optional<Picture> Decode(ByteView file, int maxWidth = MAX_SIDE, int maxHeight = MAX_SIDE);
    Bytes EncodePng() const;

    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    Color At(int x, int y) const;
    void Set(int x, int y, const Color& color);
    // Copies all of `source`, which has the same format, with its bottom left at (x, y). What does not fit is cut off.
    void Paste(const Picture& source, int x, int y);
    // For pixels that came, or must go, top row first.
    void FlipRows();

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    Bytes pixels;
};

}  // namespace engine
