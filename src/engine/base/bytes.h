#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

static_assert(std::endian::native == std::endian::little, "every file format here is little-endian");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Carries on from `previous`, the checksum of the bytes before these.
uint32_t Crc32(ByteView bytes, uint32_t previous = 0);

// Stored or received data that is not what its format says.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads little-endian values from bytes that it does not own. Anything that would run past the end throws
// FormatError before it allocates.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : _bytes(bytes) {}

    bool ReadBoolean() { return ReadByte() != 0; }
    uint8_t ReadByte() { return Read<uint8_t>(); }
    int16_t ReadInt16() { return Read<int16_t>(); }
    uint16_t ReadUInt16() { return Read<uint16_t>(); }
    int32_t ReadInt32() { return Read<int32_t>(); }
    uint32_t ReadUInt32() { return Read<uint32_t>(); }
    int64_t ReadInt64() { return Read<int64_t>(); }
    uint64_t ReadUInt64() { return Read<uint64_t>(); }
    float ReadSingle() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }

    // An unsigned number of at most five bytes, seven bits in each, lowest first.
    uint32_t ReadVarUInt();
    // A ReadVarUInt byte count, then that much UTF-8.
    std::string ReadString();
    // An Int32 count of items that each take at least `minItemSize` of the remaining bytes.
    int ReadCount(size_t minItemSize = 1);
    ByteView ReadBytes(size_t count);

    size_t Position() const { return _position; }
    size_t Remaining() const { return _bytes.size() - _position; }

private:
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
        return value;
    }

    ByteView _bytes;
    size_t _position = 0;
};

// Writes what BinaryReader reads.
class BinaryWriter {
public:
    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(uint8_t value) { _bytes.push_back(value); }
    void WriteInt16(int16_t value) { Write(value); }
    void WriteUInt16(uint16_t value) { Write(value); }
    void WriteInt32(int32_t value) { Write(value); }
    void WriteUInt32(uint32_t value) { Write(value); }
    void WriteInt64(int64_t value) { Write(value); }
    void WriteUInt64(uint64_t value) { Write(value); }
    void WriteSingle(float value) { Write(value); }
    void WriteDouble(double value) { Write(value); }
    void WriteVarUInt(uint32_t value);
    void WriteString(std::string_view text);
    void WriteCount(size_t count) { WriteInt32(static_cast<int32_t>(count)); }
    void WriteBytes(ByteView bytes);

    const Bytes& Data() const { return _bytes; }
    Bytes Take() { return std::move(_bytes); }

private:
    template <class T>
    void Write(T value) {
        WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }

    Bytes _bytes;
};

}  // namespace engine
