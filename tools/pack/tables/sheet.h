#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/table/columns.h"
#include "pack/tables/csv.h"

namespace pack {

// Where a row was written, and so what to blame when it breaks a rule.
struct Place {
    engine::Origin origin;

    void Expect(bool condition, std::string_view rule) const {
        if (!condition) origin.Fail(rule);
    }
};

// A row of the game's own type that also knows its place.
template <class Row>
struct Line : Row, Place {};

// Says which cell of a CSV record belongs in which field of a row.
class ColumnMap {
public:
    // `columnNames` and `cells` describe the row type. With a `language`, a text field `x` is taken from the column
    // `x_<language>`, or else from `<language>`. Fails on a missing, repeated or unknown column.
    ColumnMap(const CsvRecord& header, std::string_view columnNames, const std::vector<game::Cell>& cells,
              std::string_view language);

    void Fill(const std::vector<game::Cell>& cells, const CsvRecord& record) const;

private:
    std::vector<std::string> _header;
    // For each field, its column.
    std::vector<size_t> _columns;
};

// What a sheet is whatever its row type: a file, and rows with a number of their own in their first field. As a Place
// it is blamed for what the table lacks as a whole.
class SheetIndex : public Place {
public:
    bool Has(int key) const { return _indexByKey.contains(key); }
    // The keys must be `first`, `first` + 1 and so on, in that order.
    void ExpectKeysCountFrom(int first) const;

protected:
    void AddKey(int key, const engine::Origin& line);
    size_t IndexOf(int key, const Place& wantedBy) const;

private:
    std::map<int, size_t> _indexByKey;
    std::vector<std::pair<int, engine::Origin>> _keysInOrder;
};

// A table as its CSV file has it, in file order.
template <class Row>
class Sheet : public SheetIndex {
public:
    // Adds the rows of a file. The first file gives the sheet its name in messages.
    void Read(std::string_view text, const engine::Origin& file, std::string_view language = {}) {
        if (!origin.file) origin = file;
        const std::vector<CsvRecord> records = ParseCsv(text, file);
        if (records.empty()) file.Fail("the row of column names is missing");

        const ColumnMap columns(records.front(), Row::COLUMN_NAMES, Row().Cells(), language);
        for (const CsvRecord& record : std::span(records).subspan(1)) {
            Line<Row>& row = _rows.emplace_back();
            row.origin = record.origin;
            const std::vector<game::Cell> cells = row.Cells();
            columns.Fill(cells, record);
            AddKey(*std::get<int*>(cells.front().field), record.origin);
        }
    }

    // The file that the game reads.
    engine::Bytes Encode() const {
        engine::BinaryWriter writer;
        writer.WriteCount(_rows.size());
        for (Row row : _rows) game::WriteCells(writer, row.Cells());
        return writer.Take();
    }

    // The row that another row refers to.
    const Line<Row>& Require(int key, const Place& wantedBy) const { return _rows[IndexOf(key, wantedBy)]; }
    // A row that the code refers to.
    const Line<Row>& Require(int key) const { return Require(key, *this); }

    const std::vector<Line<Row>>& Rows() const { return _rows; }
    int Count() const { return static_cast<int>(_rows.size()); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    std::vector<Line<Row>> _rows;
};

}  // namespace pack
