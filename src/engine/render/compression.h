#pragma once

#include <span>

#include "engine/base/bytes.h"

namespace engine {

// No stream unpacks to more than this many times its size.
inline constexpr size_t MAX_COMPRESSION = 1032;

Bytes Compress(ByteView plain);
// False unless the stream fills `plain` exactly.
bool Uncompress(ByteView packed, std::span<uint8_t> plain);
// Whether Uncompress would fill exactly this many bytes, found out without room for them.
bool UnpacksTo(ByteView packed, size_t plainSize);

}  // namespace engine
