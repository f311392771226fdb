#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/render/compression.h"

namespace engine {
namespace {

bool UnpackPixels(const Bytes& packed, Picture& picture) {
    const auto isSide = [](int side) { return side > 0 && side <= Picture::MAX_SIDE; };
    if (!isSide(picture.width) || !isSide(picture.height)) return false;
    const size_t expected = static_cast<size_t>(picture.width) * picture.height * picture.BytesPerPixel();
    if (expected > packed.size() * MAX_COMPRESSION) return false;
    picture.pixels.resize(expected);
    return Uncompress(packed, picture.pixels);
}

}  // namespace

Texture::Texture(Picture picture, Sampling sampling) : _picture(std::move(picture)), _sampling(sampling) {}

void Texture::SetPicture(Picture picture) {
    _picture = std::move(picture);
    _changedRows = {0, Height()};
    _link.Touch();
}

void Texture::Paste(const Picture& source, int x, int y) {
    _picture.Paste(source, x, y);
    const Rows pasted{std::max(y, 0), std::min(y + source.height, Height())};
    if (pasted.first >= pasted.end) return;
    const Rows earlier = _changedRows.first < _changedRows.end ? _changedRows : pasted;
    _changedRows = {std::min(earlier.first, pasted.first), std::max(earlier.end, pasted.end)};
    _link.Touch();
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(_changedRows, {});
}

void Texture::Describe(Fields& fields) {
    fields("width", _picture.width);
    fields("height", _picture.height);
    fields.Choice("format", _picture.format, {"rgba", "alpha"});
    fields("smooth", _sampling.smooth);
    fields("repeat", _sampling.repeat);
    fields("mipmaps", _sampling.mipmaps);
    Bytes packed = fields.IsReading() ? Bytes() : Compress(_picture.pixels);
    fields.Raw("pixels", packed);
    if (fields.IsReading()) fields.Require(UnpackPixels(packed, _picture), "the texture's pixels do not fit its size");
}

RenderTexture::RenderTexture(int width, int height) {
    _picture.width = Clamp(width, 1, Picture::MAX_SIDE);
    _picture.height = Clamp(height, 1, Picture::MAX_SIDE);
}

}  // namespace engine
