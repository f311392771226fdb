#pragma once

#include <gmock/gmock.h>

#include <map>

#include "config/all_tables.h"
#include "config/config_manager.h"
#include "support/engine_test.h"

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

void Read(game::IBaseConfig& table, engine::ByteView file);

template <class Table>
void ReadRows(Table& table, std::vector<typename Table::Row> rows) {
    Read(table, TableFile(std::move(rows)));
}

// An engine with the log switched on.
class ConfigTest : public EngineTest {
protected:
    ConfigTest() { Relaunch(); }

    void Relaunch();
    // Relaunches with these files, by asset path, as the only content.
    void RelaunchWithContent(const std::map<std::string, engine::Bytes>& files);
    // Creates the manager as the game does, and waits until it is ready.
    game::ConfigManager& StartManager();

private:
    engine::TemporaryFolder _contentFolder;
};

}  // namespace test
