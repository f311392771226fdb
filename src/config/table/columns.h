#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/bytes.h"

// A row type lists its columns once, in file order, with TABLE_COLUMNS. The game reads rows through that list and the
// packer writes them through it, so the two cannot disagree about a format.
#define TABLE_COLUMNS(...)                                         \
    static constexpr std::string_view COLUMN_NAMES = #__VA_ARGS__; \
    std::vector<::game::Cell> Cells() {                            \
        return {__VA_ARGS__};                                      \
    }                                                              \
    void Load(::engine::BinaryReader& reader) {                    \
        ::game::ReadCells(reader, Cells());                        \
    }

namespace game {

// One field of one row.
struct Cell {
    template <class T>
    Cell(T& value) : field(&value) {}

    std::variant<int*, float*, std::string*, std::vector<int>*, std::vector<float>*, std::vector<std::string>*,
                 std::vector<std::vector<int>>*, std::vector<std::vector<float>>*>
        field;
};

// Throws FormatError when the bytes do not hold such a row.
void ReadCells(engine::BinaryReader& reader, const std::vector<Cell>& cells);
void WriteCells(engine::BinaryWriter& writer, const std::vector<Cell>& cells);
// The bytes that the row takes when its texts and lists are empty.
size_t SmallestSize(const std::vector<Cell>& cells);
// A text field. Malformed UTF-8 becomes U+FFFD, since downloaded tables are shown to the player too.
std::string ReadTableText(engine::BinaryReader& reader);

// A row count and that many rows.
template <class Row>
std::vector<Row> ReadRows(engine::BinaryReader& reader) {
    std::vector<Row> rows(reader.ReadCount(SmallestSize(Row().Cells())));
    for (Row& row : rows) row.Load(reader);
    return rows;
}

}  // namespace game
