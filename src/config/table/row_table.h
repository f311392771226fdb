#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/table/base_config.h"
#include "config/table/columns.h"

namespace game {

// A table whose file is a count and that many rows. A row stays where it is until the table object goes, also when the
// table is read again or uninitialised, so entities and windows may keep a pointer to theirs. A row type may have an
// `Init` that works out its derived values.
template <class RowType>
class RowTable : public IBaseConfig {
public:
    using Row = RowType;
    using RowList = std::vector<const Row*>;

    std::string ConfigPath() const override { return _path; }

    void Initialize(engine::BinaryReader& reader) final {
        std::vector<Row>& rows = _readings.emplace_back(ReadRows<Row>(reader));
        if constexpr (requires(Row & row) { row.Init(); }) {
            for (Row& row : rows) row.Init();
        }
        UnInitialize();
        Index(rows);
    }

protected:
    explicit RowTable(std::string path) : _path(std::move(path)) {}

    // Builds the lookups over a file's rows.
    virtual void Index(std::vector<Row>& rows) = 0;

private:
    std::string _path;
    std::vector<std::vector<Row>> _readings;
};

// Logs an error whose `format` takes up to two numbers as {0} and {1}. An empty format logs nothing.
void LogTableError(std::string_view format, int first, int second = 0);

// What a keyed table logs; one that is empty is not logged.
struct TableErrors {
    // {0} is the key, {1} the row's place in the file.
    std::string_view duplicate;
    // {0} is the key.
    std::string_view missing;
};

// A table whose rows are found by a number. Of two rows with the same key the first counts.
template <class Row, int Row::*KEY = &Row::id>
class KeyedTable : public RowTable<Row> {
public:
    // Null when there is no such row.
    const Row* GetItem(int key) const {
        const auto found = _datas.find(key);
        if (found != _datas.end()) return found->second;
        LogTableError(_errors.missing, key);
        return nullptr;
    }

    int GetTotalCnt() const { return static_cast<int>(_rows.size()); }
    // In file order.
    const std::vector<const Row*>& Rows() const { return _rows; }

    void UnInitialize() override {
        _datas.clear();
        _rows.clear();
    }

protected:
    KeyedTable(std::string path, TableErrors errors) : RowTable<Row>(std::move(path)), _errors(errors) {}

    // For a table that keeps more than the lookup: the rows that count, in file order.
    virtual void OnRowsRead(const std::vector<Row*>&) {}

    // The first row in file order whose `column` holds `value`, or null.
    const Row* FindFirst(int Row::*column, int value) const {
        const auto found = std::ranges::find(_rows, value, column);
        return found == _rows.end() ? nullptr : *found;
    }

    std::vector<const Row*> RowsWhere(int Row::*column, int value) const {
        std::vector<const Row*> rows = _rows;
        std::erase_if(rows, [&](const Row* row) { return row->*column != value; });
        return rows;
    }

private:
    void Index(std::vector<Row>& rows) final {
        std::vector<Row*> kept;
        _datas.reserve(rows.size());
        for (Row& row : rows) {
            if (_datas.emplace(row.*KEY, &row).second) {
                kept.push_back(&row);
            } else {
                LogTableError(_errors.duplicate, row.*KEY, static_cast<int>(&row - rows.data()));
            }
        }
        _rows.assign(kept.begin(), kept.end());
        OnRowsRead(kept);
    }

    TableErrors _errors;
    std::unordered_map<int, const Row*> _datas;
    std::vector<const Row*> _rows;
};

// A keyed table that also lists its rows by ascending id.
template <class Row>
class SortedTable : public KeyedTable<Row> {
public:
    const std::vector<const Row*>& DataLst() const { return _dataLst; }

    std::vector<int> GetIdLst() const {
        std::vector<int> ids;
        for (const Row* row : _dataLst) ids.push_back(row->id);
        return ids;
    }

protected:
    using KeyedTable<Row>::KeyedTable;

    void OnRowsRead(const std::vector<Row*>&) override {
        _dataLst = this->Rows();
        std::ranges::sort(_dataLst, {}, &Row::id);
    }

    std::vector<const Row*> _dataLst;
};

// A table of stages, of which the player is on the one that a count of possessions picks. Progress that outruns the
// table stays on its last row.
template <class Row>
class ProgressTable : public SortedTable<Row> {
public:
    // Any index outside the table gives the last row. Null only when the table is empty.
    const Row* GetItemByIndex(int index) const {
        const auto& rows = this->DataLst();
        return index >= 0 && index < std::ssize(rows) ? rows[index] : GetLastItem();
    }

    const Row* GetLastItem() const { return this->DataLst().empty() ? nullptr : this->DataLst().back(); }

protected:
    using SortedTable<Row>::SortedTable;
};

// The entry at `index`, or `fallback` outside the list.
template <class T>
T EntryOr(const std::vector<T>& list, int index, std::type_identity_t<T> fallback) {
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

}  // namespace game
