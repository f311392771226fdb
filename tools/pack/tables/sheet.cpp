/*
 * Moves CSV cells into the fields of the game's row types and keeps the keys by which rows are
 * found. Sheet::Read builds a ColumnMap from a file's header, lets Fill parse each record into a
 * new row, and then passes the row's first field to AddKey. A key's index is its place in that
 * order, so rows and keys must be added in step, or IndexOf would lead to the wrong row.
 */
#include "pack/tables/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"

using namespace engine;

namespace pack {

namespace {

constexpr std::string_view COMMENT_COLUMN = "comment";

// The Parse functions return false for a cell that is not of the field's kind. An empty one is 0 or empty.

bool Parse(std::string_view text, int& value) {
    const std::optional<int> number = ParseInt(text);
    value = number.value_or(0);
    return number || text.empty();
}

bool Parse(std::string_view text, float& value) {
    const std::optional<float> number = ParseFloat(text);
    value = number.value_or(0);
    // Text that parses to infinity or NaN is refused as well.
    return (number && std::isfinite(value)) || text.empty();
}

bool Parse(std::string_view text, std::string& value) {
    // A cell holds a line break as a backslash and an n, which become one character here.
    value = ReplaceAll(text, "\\n", "\n");
    return true;
}

// The separator depends on the item type, so lists can nest: for a list of number lists, "1|2;3|4"
// is split at ';' first and then at '|', which gives 1, 2 and 3, 4.
template <class T>
constexpr char SEPARATOR = '|';
template <class T>
constexpr char SEPARATOR<std::vector<T>> = ';';

template <class T>
bool Parse(std::string_view text, std::vector<T>& list) {
    // Items are appended and the list is not cleared, so a row can be filled just once.
    if (text.empty()) return true;
    for (const std::string_view item : Split(text, SEPARATOR<T>)) {
        // A doubled separator among numbers is a slip, not a zero.
        if (item.empty() && std::is_arithmetic_v<T>) return false;
        if (!Parse(item, list.emplace_back())) return false;
    }
    return true;
}

// The pointer serves to pick the overload and is not read, which is why the list version can pass
// a null one.
std::string KindOf(const int*) {
    return "a whole number";
}

std::string KindOf(const float*) {
    return "a number";
}

std::string KindOf(const std::string*) {
    return "a text";
}

template <class T>
std::string KindOf(const std::vector<T>*) {
    return fmt::format("a list separated by '{}', each item {}", SEPARATOR<T>, KindOf(static_cast<const T*>(nullptr)));
}

bool HoldsText(const game::Cell& cell) {
    return std::holds_alternative<std::string*>(cell.field) ||
           std::holds_alternative<std::vector<std::string>*>(cell.field);
}

bool IsOfALanguage(std::string_view column) {
    return column == "zh" || column == "en" || column.ends_with("_zh") || column.ends_with("_en");
}

}  // namespace

ColumnMap::ColumnMap(const CsvRecord& header, std::string_view columnNames, const std::vector<game::Cell>& cells,
                     std::string_view language)
    : _header(header.fields) {
    // Names and cells are matched by position, so both must list the fields in the same order.
    const std::vector<std::string_view> names = Split(columnNames, ',');
    for (size_t field = 0; field < cells.size(); ++field) {
        const bool translated = !language.empty() && HoldsText(cells[field]);
        const std::string name =
            fmt::format("{}{}{}", Trim(names[field]), translated ? "_" : "", translated ? language : "");
        auto column = std::ranges::find(_header, name);
        // For "en", a text field `name` is looked for as `name_en` first and then as plain `en`.
        // Numbers are shared by the languages and get no suffix.
        if (column == _header.end() && translated) column = std::ranges::find(_header, language);
        if (column == _header.end()) header.origin.Fail(fmt::format("the column '{}' is missing", name));
        _columns.push_back(column - _header.begin());
    }

    for (size_t column = 0; column < _header.size(); ++column) {
        const std::string& name = _header[column];
        if (std::ranges::count(_header, name) > 1)
            header.origin.Fail(fmt::format("the column '{}' is there twice", name));
        const bool isRead = std::ranges::count(_columns, column) > 0;
        // While "en" is read, an unread `name_zh` is fine, but an unread `title_en` is a mistake,
        // as no field wants it.
        const bool isOtherLanguage = !language.empty() && IsOfALanguage(name) && !name.ends_with(language);
        if (!isRead && !isOtherLanguage && name != COMMENT_COLUMN) {
            header.origin.Fail(fmt::format("this table has no column '{}'", name));
        }
    }
}

void ColumnMap::Fill(const std::vector<game::Cell>& cells, const CsvRecord& record) const {
    // This must come first, as a short record would be read past its end below.
    if (record.fields.size() != _header.size()) {
        record.origin.Fail(fmt::format("{} cells under {} columns", record.fields.size(), _header.size()));
    }
    for (size_t field = 0; field < cells.size(); ++field) {
        const size_t column = _columns[field];
        const std::string& text = record.fields[column];
        const auto parse = [&](auto* value) {
            if (Parse(text, *value)) return;
            record.origin.Fail(fmt::format("{} must be {}, not '{}'", _header[column], KindOf(value), text));
        };
        std::visit(parse, cells[field].field);
    }
}

void SheetIndex::ExpectKeysCountFrom(int first) const {
    Expect(!_keysInOrder.empty(), "this table needs at least one row");
    // With `first` 1, the keys 1, 2, 4 fail at the row of 4, which should be 3.
    for (int expected = first; const auto& [key, line] : _keysInOrder) {
        if (key != expected) line.Fail(fmt::format("the ids count up without gaps, so this row must be {}", expected));
        ++expected;
    }
}

void SheetIndex::AddKey(int key, const Origin& line) {
    // The size before the push is the index that the new key is about to get.
    const auto [entry, isNew] = _indexByKey.emplace(key, _keysInOrder.size());
    if (!isNew) {
        // The earlier row may be in another file, since a sheet can be read from several.
        const Origin& first = _keysInOrder[entry->second].second;
        line.Fail(fmt::format("{} is taken by {}:{}", key, *first.file, first.line));
    }
    _keysInOrder.emplace_back(key, line);
}

size_t SheetIndex::IndexOf(int key, const Place& wantedBy) const {
    const auto found = _indexByKey.find(key);
    // The blame goes to the row that holds the reference, not to the table that lacks the key.
    if (found == _indexByKey.end()) wantedBy.origin.Fail(fmt::format("{} has no row {}", *origin.file, key));
    return found->second;
}

}  // namespace pack
