/*
 * Reads single colours from a copied picture and writes it out as a PNG, which is built in memory
 * before it goes to a file.
 */
#include "engine/host/picture.h"

#include <stb_image_write.h>

#include "engine/base/files.h"

namespace engine {
namespace {

constexpr int CHANNELS = 3;

void Append(void* target, void* data, int size) {
    static_cast<BinaryWriter*>(target)->WriteBytes({static_cast<const uint8_t*>(data), static_cast<size_t>(size)});
}

}  // namespace

Color Picture::At(float x, float y) const {
    // The clamp takes in the far edge: with a width of 4, x = 1 gives column 4, which becomes 3.
    const int column = Clamp(FloorToInt(x * static_cast<float>(width)), 0, width - 1);
    const int row = Clamp(FloorToInt(y * static_cast<float>(height)), 0, height - 1);
    const uint8_t* pixel = &pixels.at(static_cast<size_t>(row * width + column) * CHANNELS);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
}

bool Picture::SavePng(const std::string& path) const {
    if (pixels.empty()) return false;
    const int stride = width * CHANNELS;
    // PNG starts with the top row, which is last in memory, so the writer begins there and steps
    // backwards by a negative stride.
    const uint8_t* topRow = pixels.data() + pixels.size() - stride;
    BinaryWriter png;
    return stbi_write_png_to_func(Append, &png, width, height, CHANNELS, topRow, -stride) &&
           WriteFile(path, png.Data());
}

}  // namespace engine
