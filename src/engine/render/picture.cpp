/*
 * Turns PNG and JPEG bytes into bottom-up pixels in memory and back, and reads, writes, pastes and
 * flips those pixels. Decoding checks the file cheaply first, then lets the decoder loose on it,
 * and flips the rows at the end because image files store the top row first; encoding flips a copy
 * for the same reason. Pixel positions all go through OffsetOf, which takes rows as following each
 * other without gaps.
 */
#include "engine/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace engine {
namespace {

constexpr int RGBA_SIZE = 4;

// The product is widened before it is multiplied. With y equal to the height and x at 0 it gives
// the size of the whole picture in bytes, which the constructor uses.
size_t OffsetOf(const Picture& picture, int x, int y) {
    return (static_cast<size_t>(y) * picture.width + x) * picture.BytesPerPixel();
}

// A picture can have a size and no pixels, so being inside the sides is not enough to index it.
size_t CheckedOffsetOf(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || picture.pixels.empty()) {
        throw std::out_of_range("the picture has no such pixel");
    }
    return OffsetOf(picture, x, y);
}

// The decoder knows other formats too, which bytes from the network have no business reaching.
bool IsPngOrJpeg(ByteView file) {
    return AsText(file).starts_with("\x89PNG") || AsText(file).starts_with("\xFF\xD8\xFF");
}

// The decoder makes room for each chunk of a PNG as its length says, before it reads it, so one damaged length would
// cost gigabytes. Every chunk up to the last must fit in the file.
bool ChunksFit(ByteView file) {
    // Each step keeps `at` within the file, so the subtractions below cannot wrap around. A first
    // chunk with 13 bytes of data moves it from 8 to 8 + 12 + 13 = 33.
    constexpr size_t SIGNATURE_SIZE = 8;
    constexpr size_t FRAME_SIZE = 12;  // the length, the type and the CRC
    if (file.size() < SIGNATURE_SIZE) return false;
    for (size_t at = SIGNATURE_SIZE;;) {
        if (file.size() - at < FRAME_SIZE) return false;
        const uint32_t length =
            static_cast<uint32_t>(file[at]) << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
        if (length > file.size() - at - FRAME_SIZE) return false;
        const bool isLast = AsText(file.subspan(at + 4, 4)) == "IEND";
        at += FRAME_SIZE + length;
        if (isLast) return true;
    }
}

}  // namespace

Picture::Picture(int width, int height, PixelFormat format)
    : width(Clamp(width, 0, MAX_SIDE)), height(Clamp(height, 0, MAX_SIDE)), format(format) {
    // OffsetOf reads the members, which are set by now because `pixels` is declared last. The
    // parameter is not clamped, hence `this->height`.
    pixels.resize(OffsetOf(*this, 0, this->height));
}

// The delegated constructor makes an Rgba picture, so steps of four bytes end exactly at the end
// of the pixels.
Picture::Picture(int width, int height, const Color& fill) : Picture(width, height) {
    const uint32_t packed = fill.Packed();
    for (size_t i = 0; i < pixels.size(); i += RGBA_SIZE) std::memcpy(&pixels[i], &packed, RGBA_SIZE);
}

std::optional<Picture> Picture::Decode(ByteView file, int maxWidth, int maxHeight) {
    // The decoder takes the size as an int, so a larger file has to be turned away before the
    // cast.
    if (!IsPngOrJpeg(file) || file.size() > INT_MAX) return std::nullopt;
    if (AsText(file).starts_with("\x89PNG") && !ChunksFit(file)) return std::nullopt;
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    // This reads only the header, so the limits apply before memory is taken for the pixels.
    if (!stbi_info_from_memory(file.data(), size, &width, &height, &channels)) return std::nullopt;
    if (width > std::min(maxWidth, MAX_SIDE) || height > std::min(maxHeight, MAX_SIDE)) return std::nullopt;

    // Asking for four channels makes the decoder add what the file lacks, so the result always has
    // the layout of an Rgba picture.
    const std::unique_ptr<uint8_t, void (*)(void*)> decoded(
        stbi_load_from_memory(file.data(), size, &width, &height, &channels, RGBA_SIZE), stbi_image_free);
    if (!decoded) return std::nullopt;
    Picture picture(width, height);
    std::copy_n(decoded.get(), picture.pixels.size(), picture.pixels.begin());
    picture.FlipRows();
    return picture;
}

Bytes Picture::EncodePng() const {
    if (pixels.empty()) return {};
    Picture topFirst = *this;
    topFirst.FlipRows();
    BinaryWriter file;
    const auto write = [](void* writer, void* data, int size) {
        static_cast<BinaryWriter*>(writer)->WriteBytes({static_cast<uint8_t*>(data), static_cast<size_t>(size)});
    };
    // A stride of 0 means rows without gaps. With one byte per pixel the encoder writes a grey
    // image, so opacity is stored as brightness.
    stbi_write_png_to_func(write, &file, width, height, BytesPerPixel(), topFirst.pixels.data(), 0);
    return file.Take();
}

Color Picture::At(int x, int y) const {
    const uint8_t* pixel = &pixels[CheckedOffsetOf(*this, x, y)];
    if (format == PixelFormat::Alpha) return Color::FromBytes(255, 255, 255, pixel[0]);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Picture::Set(int x, int y, const Color& color) {
    // Opacity is the top byte of the packed colour. The shift brings it down to the lowest byte,
    // which a little-endian machine stores first and which is the one byte copied for Alpha.
    const uint32_t packed = format == PixelFormat::Alpha ? color.Packed() >> 24 : color.Packed();
    std::memcpy(&pixels[CheckedOffsetOf(*this, x, y)], &packed, BytesPerPixel());
}

void Picture::Paste(const Picture& source, int x, int y) {
    if (source.format != format) throw std::invalid_argument("the pictures have different formats");
    const int left = std::max(x, 0);
    // Pasting a source 10 wide at x = -3 into a picture 5 wide gives left = 0 and min(7, 5) - 0 =
    // 5 columns, read from source column 0 - (-3) = 3.
    const int columns = std::min(x + source.width, width) - left;
    if (columns <= 0 || pixels.empty() || source.pixels.empty()) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(&source.pixels[OffsetOf(source, left - x, row - y)], columns * BytesPerPixel(),
                    &pixels[OffsetOf(*this, left, row)]);
    }
}

void Picture::FlipRows() {
    if (pixels.empty()) return;
    const auto row = [this](int y) { return pixels.data() + OffsetOf(*this, 0, y); };
    // Only half of the rows are visited, or each pair would be swapped back. Of 5 rows, 0 trades
    // with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

}  // namespace engine
