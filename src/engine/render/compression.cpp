/*
 * Packs bytes into a zlib stream and unpacks them into room of a size known beforehand. UnpacksTo
 * can check a claimed size first, using one small buffer over and over.
 */
#include "engine/render/compression.h"

#include <zlib.h>

#include <array>
#include <limits>
#include <new>

namespace engine {

Bytes Compress(ByteView plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    if (compress(packed.data(), &size, plain.data(), plain.size()) != Z_OK) throw std::bad_alloc();
    // The first size was the worst case; compress has since put the real length in its place.
    packed.resize(size);
    return packed;
}

bool Uncompress(ByteView packed, std::span<uint8_t> plain) {
    uLongf size = plain.size();
    return uncompress(plain.data(), &size, packed.data(), packed.size()) == Z_OK && size == plain.size();
}

bool UnpacksTo(ByteView packed, size_t plainSize) {
    if (packed.size() > std::numeric_limits<uInt>::max()) return false;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    constexpr size_t SCRATCH = 16384;
    std::array<Bytef, SCRATCH> scratch{};
    int result = Z_OK;
    // Output past plainSize ends the loop, so a small stream that swells enormously costs little.
    // A stream cut short ends it with an error from inflate.
    while (result == Z_OK && stream.total_out <= plainSize) {
        stream.next_out = scratch.data();
        stream.avail_out = SCRATCH;
        result = inflate(&stream, Z_NO_FLUSH);
    }
    const bool fills = result == Z_STREAM_END && stream.total_out == plainSize;
    inflateEnd(&stream);
    return fills;
}

}  // namespace engine
