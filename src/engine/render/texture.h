#pragma once

#include "engine/assets/asset.h"
#include "engine/render/gpu_link.h"
#include "engine/render/picture.h"

namespace engine {

struct Sampling {
    // False picks the nearest texel, as a palette wants.
    bool smooth = true;
    bool repeat = false;
    bool mipmaps = false;
};

// A picture to draw with. One that comes from a bundle keeps its pixels compressed until they are first asked for, by
// the renderer or by code that reads them, and gives the unpacked copy up again once it is on the graphics card. Once
// they are set or changed in code, the pixels in memory are the only ones and stay. Main thread only.
class Texture : public Asset {
public:
    // The rows from `first` up to, and not including, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    Texture() = default;
    explicit Texture(Picture picture, Sampling sampling = {});

    int Width() const { return _picture.width; }
    int Height() const { return _picture.height; }
    Vec2 Size() const { return Vec2(Width(), Height()); }
    PixelFormat Format() const { return _picture.format; }
    // Unpacks the pixels if they are not in memory.
    const Picture& GetPicture() const;
    // Frees the unpacked pixels if they can be unpacked again.
    void ForgetPixels() const;
    const Sampling& GetSampling() const { return _sampling; }

    void SetPicture(Picture picture);
    // See Picture::Paste. Only the rows that change are sent to the graphics card again.
    void Paste(const Picture& source, int x, int y);

    const GpuLink& Link() const { return _link; }
    // For the renderer: the rows that have changed since the last call.
    Rows TakeChangedRows() const;

    void Describe(Fields& fields) override;

protected:
    // A texture whose pixels Unpack gives.
    Texture(int width, int height, PixelFormat format, Sampling sampling);

    // Fills the pixels of `picture`, whose size and format are set; false when there is nothing to fill them from. By
    // default from what the bundle stored.
    virtual bool Unpack(Picture& picture) const;

    mutable Picture _picture;

private:
    Sampling _sampling;
    // Whether the pixels come from Unpack, rather than only from code.
    bool _unpacked = true;
    Bytes _packed;
    mutable Rows _changedRows;
    GpuLink _link;
};

// A texture that a camera draws into; its picture has a size and no pixels. It is drawn anew for every frame that
// shows it, and not at all otherwise. What the camera leaves clear is transparent.
class RenderTexture : public Texture {
public:
    // In the game's screen units. It is drawn with fewer pixels when the window is smaller than that screen.
    RenderTexture(int width, int height);
};

}  // namespace engine
