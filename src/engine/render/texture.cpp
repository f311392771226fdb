/*
 * Keeps a texture's pixels packed, unpacked or both, and notes which rows the renderer has to send
 * again. After reading, the packed bytes are the source, and GetPicture unpacks them on demand
 * while ForgetPixels drops the copy. A change from code discards the packed bytes, and from then
 * on the pixels in memory are the only ones.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/render/compression.h"

namespace engine {
namespace {

size_t PixelBytes(const Picture& picture) {
    return static_cast<size_t>(picture.width) * picture.height * picture.BytesPerPixel();
}

// The sides are checked first, which keeps the expected size to at most 8192 * 8192 * 4 =
// 268435456 bytes. The cheap test on the packed size then comes before the one that looks into the
// stream.
bool PackedPixelsFit(const Bytes& packed, const Picture& picture) {
    const auto isSide = [](int side) { return side > 0 && side <= Picture::MAX_SIDE; };
    if (!isSide(picture.width) || !isSide(picture.height)) return false;
    const size_t expected = PixelBytes(picture);
    return expected <= packed.size() * MAX_COMPRESSION && UnpacksTo(packed, expected);
}

}  // namespace

// These pixels exist nowhere else, so `_unpacked` is false and ForgetPixels leaves them alone.
Texture::Texture(Picture picture, Sampling sampling)
    : _picture(std::move(picture)), _sampling(sampling), _unpacked(false) {}

// `_unpacked` stays true, so the first GetPicture calls Unpack, which a derived class can
// override.
Texture::Texture(int width, int height, PixelFormat format, Sampling sampling) : _sampling(sampling) {
    _picture.width = width;
    _picture.height = height;
    _picture.format = format;
}

const Picture& Texture::GetPicture() const {
    if (_unpacked && _picture.pixels.empty()) Unpack(_picture);
    return _picture;
}

void Texture::ForgetPixels() const {
    // Swapping with an empty temporary gives the memory back, where clearing could keep it
    // reserved.
    if (_unpacked) Bytes().swap(_picture.pixels);
}

bool Texture::Unpack(Picture& picture) const {
    if (_packed.empty()) return false;
    picture.pixels.resize(PixelBytes(picture));
    // The stream was checked when it was read.
    if (!Uncompress(_packed, picture.pixels)) std::ranges::fill(picture.pixels, 0);
    return true;
}

void Texture::SetPicture(Picture picture) {
    _unpacked = false;
    Bytes().swap(_packed);
    _picture = std::move(picture);
    _changedRows = {0, Height()};
    _link.Touch();
}

void Texture::Paste(const Picture& source, int x, int y) {
    // The packed pixels must be unpacked before they are dropped, or all that lies outside the
    // pasted part would be lost.
    GetPicture();
    _unpacked = false;
    Bytes().swap(_packed);
    _picture.Paste(source, x, y);
    const Rows pasted{std::max(y, 0), std::min(y + source.height, Height())};
    if (pasted.first >= pasted.end) return;
    // An empty earlier range is replaced, since its 0 would stretch the result down to the first
    // row. Otherwise one range covers both: rows 2 to 5 and 10 to 12 become 2 to 12.
    const Rows earlier = _changedRows.first < _changedRows.end ? _changedRows : pasted;
    _changedRows = {std::min(earlier.first, pasted.first), std::max(earlier.end, pasted.end)};
    _link.Touch();
}

Texture::Rows Texture::TakeChangedRows() const {
    // This leaves an empty range behind, so the next call reports only newer changes.
    return std::exchange(_changedRows, {});
}

void Texture::Describe(Fields& fields) {
    fields("width", _picture.width);
    fields("height", _picture.height);
    fields.Choice("format", _picture.format, {"rgba", "alpha"});
    fields("smooth", _sampling.smooth);
    fields("repeat", _sampling.repeat);
    fields("mipmaps", _sampling.mipmaps);
    // Packed bytes that are still there match the pixels, as every change drops them, so they are
    // written again without compressing.
    Bytes packed = fields.IsReading() ? Bytes() : !_packed.empty() ? _packed : Compress(GetPicture().pixels);
    fields.Raw("pixels", packed);
    if (!fields.IsReading()) return;
    // The size was read above, so the pixels can be held against it before they are kept.
    fields.Require(PackedPixelsFit(packed, _picture), "the texture's pixels do not fit its size");
    _unpacked = true;
    _packed = std::move(packed);
    // Pixels from before the read would keep GetPicture from unpacking the new ones.
    Bytes().swap(_picture.pixels);
}

// Nothing is packed, so Unpack returns false and GetPicture gives a picture with a size alone.
RenderTexture::RenderTexture(int width, int height) {
    _picture.width = Clamp(width, 1, Picture::MAX_SIDE);
    _picture.height = Clamp(height, 1, Picture::MAX_SIDE);
}

}  // namespace engine
