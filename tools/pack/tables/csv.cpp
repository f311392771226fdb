/*
 * Cuts a CSV text into records that know their line. ParseCsv turns Windows line ends into plain
 * ones, and CsvParser then eats the text from the front. Lines are counted in SkipLineEnd alone,
 * so the other steps must stop before a line break and leave it to that method.
 */
#include "pack/tables/csv.h"

#include "engine/base/strings.h"

using namespace engine;

namespace pack {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Eats a text from the front and counts its lines.
class CsvParser {
public:
    CsvParser(std::string_view text, const Origin& file) : _rest(text), _here{file.file, 1} {}

    std::vector<CsvRecord> Parse() {
        std::vector<CsvRecord> records;
        Skip(BYTE_ORDER_MARK);
        while (!_rest.empty()) {
            // The line break stays, so that SkipLineEnd eats and counts it.
            if (Skip("#")) TakeUntil("\n");
            if (!SkipLineEnd()) records.push_back(ReadRecord());
        }
        return records;
    }

private:
    CsvRecord ReadRecord() {
        CsvRecord record{_here};
        // A comma at the end of a line still opens one more cell, so "a," has two.
        do {
            std::string field = Skip("\"") ? ReadQuoted() : std::string(TakeUntil(",\"\n"));
            if (EncodeUtf8(DecodeUtf8(field)) != field) _here.Fail("this is not UTF-8");
            record.fields.push_back(std::move(field));
        } while (Skip(","));
        if (!SkipLineEnd()) _here.Fail("a cell with a quote in it must be quoted as a whole, with that quote doubled");
        return record;
    }

    std::string ReadQuoted() {
        // Kept because _here moves on while the open quote swallows the rest of the file, and the
        // message should name the line where it began.
        const Origin start = _here;
        std::string field;
        for (;;) {
            field += TakeUntil("\"\n");
            if (_rest.empty()) start.Fail("a quote is never closed");
            // The doubled quote must be tried before the single one: "a""b" gives a"b.
            if (SkipLineEnd()) {
                field += '\n';
            } else if (Skip("\"\"")) {
                field += '"';
            } else {
                Skip("\"");
                return field;
            }
        }
    }

    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = _rest.substr(0, _rest.find_first_of(stops));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    bool Skip(std::string_view prefix) {
        if (!_rest.starts_with(prefix)) return false;
        _rest.remove_prefix(prefix.size());
        return true;
    }

    // The end of the text ends a line too.
    bool SkipLineEnd() {
        if (!Skip("\n")) return _rest.empty();
        ++_here.line;
        return true;
    }

    std::string_view _rest;
    Origin _here;
};

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text, const Origin& file) {
    // The parser holds a view, so this copy must outlive Parse.
    const std::string withPlainLineEnds = ReplaceAll(text, "\r\n", "\n");
    return CsvParser(withPlainLineEnds, file).Parse();
}

}  // namespace pack
