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

// A picture to draw with. Its pixels stay in memory, and are compressed in a bundle.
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
    const Picture& GetPicture() const { return _picture; }
    const Sampling& GetSampling() const { return _sampling; }

    void SetPicture(Picture picture);
    // See Picture::Paste. Only the rows that change are sent to the graphics card again.
    void Paste(const Picture& source, int x, int y);

    const GpuLink& Link() const { return _link; }
    // For the renderer: the rows that have changed since the last call.
    Rows TakeChangedRows() const;

    void Describe(Fields& fields) override;

protected:
    Picture _picture;

private:
    Sampling _sampling;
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
