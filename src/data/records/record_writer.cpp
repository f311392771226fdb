#include "data/records/record_writer.h"

#include <cstring>

namespace game {

void RecordWriter::Write(const std::string& text) {
    // The byte count goes first, seven bits at a time, with the top bit set while more follow.
    size_t count = text.size();
    for (; count >= 0x80; count >>= 7) Put(static_cast<uint8_t>(count | 0x80));
    Put(static_cast<uint8_t>(count));
    Put(text.data(), text.size());
}

void RecordWriter::Put(const void* bytes, size_t count) {
    if (_length + count <= _buffer.size()) std::memcpy(_buffer.data() + _length, bytes, count);
    _length += count;
}

}  // namespace game
