#include "engine/render/compression.h"

#include <zlib.h>

#include <new>

namespace engine {

Bytes Compress(ByteView plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    if (compress(packed.data(), &size, plain.data(), plain.size()) != Z_OK) throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

bool Uncompress(ByteView packed, std::span<uint8_t> plain) {
    uLongf size = plain.size();
    return uncompress(plain.data(), &size, packed.data(), packed.size()) == Z_OK && size == plain.size();
}

}  // namespace engine
