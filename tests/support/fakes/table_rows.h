#pragma once

#include <functional>
#include <vector>

#include "config/table/row_table.h"

// For tests that want tables of their own in place of the game's balance.
namespace test {

// The file that holds these rows.
template <class Row>
engine::Bytes TableFile(std::vector<Row> rows) {
    engine::BinaryWriter writer;
    writer.WriteCount(rows.size());
    for (Row& row : rows) game::WriteCells(writer, row.Cells());
    return writer.Take();
}

// A row with nothing but its id and what `fill` sets.
template <class Row>
Row MakeRow(
    int id, std::function<void(Row&)> fill = [](Row&) {}) {
    Row row;
    row.id = id;
    fill(row);
    return row;
}

inline void Read(game::IBaseConfig& table, engine::ByteView file) {
    engine::BinaryReader reader(file);
    table.Initialize(reader);
}

template <class Table>
void ReadRows(Table& table, std::vector<typename Table::Row> rows) {
    Read(table, TableFile(std::move(rows)));
}

// Reads the table again with each row as `edit` leaves it.
template <class Table>
void EditRows(Table& table, const std::function<void(typename Table::Row&)>& edit) {
    std::vector<typename Table::Row> rows;
    for (const auto* row : table.Rows()) edit(rows.emplace_back(*row));
    ReadRows(table, std::move(rows));
}

}  // namespace test
