/*
 * Packs values into bytes and reads them back. The reader moves a position over borrowed bytes,
 * and its reads all pass through ReadBytes, which checks the bounds before it moves; the writer
 * appends to a buffer of its own.
 */
#include "engine/base/bytes.h"

#include <fmt/core.h>
#include <zlib.h>

namespace engine {

uint32_t Crc32(ByteView bytes, uint32_t previous) {
    return static_cast<uint32_t>(crc32_z(previous, bytes.data(), bytes.size()));
}

uint32_t BinaryReader::ReadVarUInt() {
    uint64_t value = 0;
    // The shifts 0 to 28 allow five bytes, and 64 bits hold the excess of the fifth so that it can
    // be refused. The bytes AC 02 give 0x2C + (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const uint8_t byte = ReadByte();
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0 && value <= UINT32_MAX) return static_cast<uint32_t>(value);
    }
    throw FormatError("a length prefix is too long");
}

std::string BinaryReader::ReadString() {
    return std::string(AsText(ReadBytes(ReadVarUInt())));
}

int BinaryReader::ReadCount(size_t minItemSize) {
    const int32_t count = ReadInt32();
    // Multiplying in 64 bits keeps a large count from wrapping to a small size and passing the
    // test.
    if (count < 0 || static_cast<uint64_t>(count) * minItemSize > Remaining()) {
        throw FormatError(fmt::format("a count of {} does not fit the {} bytes left", count, Remaining()));
    }
    return count;
}

// The view points into the source bytes and is valid only as long as they are. A failed read
// leaves the position where it was.
ByteView BinaryReader::ReadBytes(size_t count) {
    if (count > Remaining()) throw FormatError(fmt::format("{} bytes wanted, {} left", count, Remaining()));
    _position += count;
    return _bytes.subspan(_position - count, count);
}

void BinaryWriter::WriteVarUInt(uint32_t value) {
    for (; value >= 0x80; value >>= 7) WriteByte(static_cast<uint8_t>(value | 0x80));
    WriteByte(static_cast<uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
    WriteVarUInt(static_cast<uint32_t>(text.size()));
    WriteBytes(AsBytes(text));
}

void BinaryWriter::WriteBytes(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

}  // namespace engine
