/*
 * Reads and writes table rows cell by cell, in the order of a row's column list. Each Cell points
 * at a typed field of the row, and std::visit picks the Read or Write overload for that type, the
 * list templates recursing for nested lists. No column names or types are written, so both sides
 * must use the same order.
 */
#include "config/table/columns.h"

#include "engine/base/strings.h"

using namespace engine;

namespace game {

namespace {

// A number or a list's count takes four bytes, the length of an empty text one.
template <class T>
constexpr size_t SMALLEST_SIZE = std::is_same_v<T, std::string> ? 1 : 4;

void Read(BinaryReader& reader, int& value) {
    value = reader.ReadInt32();
}

void Read(BinaryReader& reader, float& value) {
    value = reader.ReadSingle();
}

void Read(BinaryReader& reader, std::string& value) {
    value = ReadTableText(reader);
}

template <class T>
void Read(BinaryReader& reader, std::vector<T>& list) {
    list.resize(reader.ReadCount(SMALLEST_SIZE<T>));
    for (T& item : list) Read(reader, item);
}

void Write(BinaryWriter& writer, int value) {
    writer.WriteInt32(value);
}

void Write(BinaryWriter& writer, float value) {
    writer.WriteSingle(value);
}

void Write(BinaryWriter& writer, const std::string& value) {
    writer.WriteString(value);
}

template <class T>
void Write(BinaryWriter& writer, const std::vector<T>& list) {
    writer.WriteCount(list.size());
    for (const T& item : list) Write(writer, item);
}

}  // namespace

void ReadCells(BinaryReader& reader, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) std::visit([&](auto* field) { Read(reader, *field); }, cell.field);
}

void WriteCells(BinaryWriter& writer, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) std::visit([&](auto* field) { Write(writer, *field); }, cell.field);
}

size_t SmallestSize(const std::vector<Cell>& cells) {
    size_t size = 0;
    // An id and a text give 4 + 1 = 5 bytes; a nested list adds 4, for its outer count alone.
    for (const Cell& cell : cells) size += std::visit([]<class T>(T*) { return SMALLEST_SIZE<T>; }, cell.field);
    return size;
}

std::string ReadTableText(BinaryReader& reader) {
    // Decoding and encoding again is what replaces malformed bytes, so the result can differ in
    // length from the text in the file.
    return EncodeUtf8(DecodeUtf8(reader.ReadString()));
}

}  // namespace game
