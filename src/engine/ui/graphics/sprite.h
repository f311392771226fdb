#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"

namespace engine {

class Texture;

// A named part of a texture. An atlas is a bundle whose main asset is the texture and whose other assets are its
// sprites, so a sprite's address is like "data/atlas/ui_all.png#coin".
class Sprite : public Asset {
public:
    Sprite() = default;
    // Over the whole texture, a canvas unit to the pixel.
    explicit Sprite(std::shared_ptr<Texture> texture);
    Sprite(std::shared_ptr<Texture> texture, const Rect& uv, const Vec2& size, const Vec4& border);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    const Rect& Uv() const { return _uv; }
    // In canvas units.
    const Vec2& Size() const { return _size; }
    // The margins that nine-slicing does not stretch: left, bottom, right, top.
    const Vec4& Border() const { return _border; }

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uv{0, 0, 1, 1};
    Vec2 _size;
    Vec4 _border;
};

}  // namespace engine
