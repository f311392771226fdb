/*
 * Builds sprites from a texture, either in code or from described fields, and requires of a
 * described one a texture and a positive size.
 */
#include "engine/ui/graphics/sprite.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture)
    : _texture(std::move(texture)), _size(_texture ? _texture->Size() : Vec2()) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& uv, const Vec2& size, const Vec4& border)
    : _texture(std::move(texture)), _uv(uv), _size(size), _border(border) {}

void Sprite::Describe(Fields& fields) {
    Vec4 uv(_uv.Min(), _uv.Size());
    fields("texture", _texture);
    fields("uv", uv);
    fields("size", _size);
    fields("border", _border);
    // The fields see the rectangle as corner and size, so {0.5, 0, 0.5, 1} is the right half.
    _uv = {uv.x, uv.y, uv.z, uv.w};
    fields.Require(_texture && _size.x > 0 && _size.y > 0, "a sprite needs a texture and a size");
}

}  // namespace engine
