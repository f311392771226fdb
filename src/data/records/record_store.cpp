/*
 * Loads and saves records as text in the preferences. Read decodes a text and lets the record's
 * Layout drive a RecordReader; Write runs the same Layout over a RecordWriter that fills the
 * shared buffer, which Store then scrambles and encodes. Read all records first, then call
 * FinishReading: until then Write returns without saving, and damaged texts wait in _setAside.
 */
#include "data/records/record_store.h"

#include <algorithm>

#include "data/records/record_reader.h"
#include "data/records/record_writer.h"
#include "data/records/records.h"
#include "engine/base/log.h"
#include "engine/net/crypto.h"
#include "engine/storage/preferences.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using framework::Util;

namespace {

std::string SpareKey(std::string_view key, int number) {
    return fmt::format("{}.damaged-{}", key, number);
}

}  // namespace

RecordStore::RecordStore(std::string_view token) : _token(Util::StringToBytes(token)) {}

template <class Record>
std::optional<Record> RecordStore::Read(std::string_view key) {
    const std::string text = Use<Preferences>().GetString(key);
    // A key set aside counts as absent, although the preferences still hold its text.
    if (text.empty() || IsSetAside(key)) return std::nullopt;
    try {
        const Bytes bytes = Decode(text);
        RecordReader reader(bytes);
        Record record;
        Record::Layout(reader, record);
        if (reader.Remaining() > 0) {
            // Every field is there, but a damaged length may have shifted them. Use them, and keep the evidence.
            LogError("Save record \"{}\" has {} bytes too many; a copy is kept", key, reader.Remaining());
            SetAside(key);
        }
        return record;
    } catch (const FormatError& error) {
        LogError("Save record \"{}\" cannot be read ({}); it is kept aside", key, error.what());
        SetAside(key);
        return std::nullopt;
    }
}

void RecordStore::SetAside(std::string_view key) {
    std::string text = Use<Preferences>().GetString(key);
    // The first text set aside for a key wins, since emplace leaves an existing entry alone.
    if (!text.empty()) _setAside.emplace(key, std::move(text));
}

void RecordStore::FinishReading() {
    Preferences& preferences = Use<Preferences>();
    // The texts of one load share a number, and never replace those of an earlier one.
    int number = 1;
    // With "g" and "h" set aside and "h.damaged-1" taken, both go to number 2.
    const auto isTaken = [&](const auto& entry) { return preferences.Has(SpareKey(entry.first, number)); };
    while (std::ranges::any_of(_setAside, isTaken)) ++number;
    for (auto& [key, text] : _setAside) preferences.SetString(SpareKey(key, number), std::move(text));
    _setAside.clear();
    // From here a Write may replace the damaged originals, so the copies have to be stored first.
    _isWritable = true;
}

template <class Record>
void RecordStore::Write(std::string_view key, const Record& record) {
    if (!_isWritable) return;
    RecordWriter writer(_orginalData);
    Record::Layout(writer, record);
    Store(key, writer.Length());
}

template <class Record>
size_t RecordStore::LengthOf(const Record& record) {
    // Nothing fits an empty buffer, so the writer only counts: a RecordV5, one int, gives 4.
    RecordWriter counter({});
    Record::Layout(counter, record);
    return counter.Length();
}

Bytes RecordStore::Decode(std::string_view text) const {
    Bytes bytes = FromBase64(text);
    Util::D1(bytes, static_cast<int>(bytes.size()), _token);
    return bytes;
}

void RecordStore::Store(std::string_view key, size_t length) {
    // This check has to precede first(length) below: past CAPACITY the buffer holds no complete
    // record.
    if (length > CAPACITY) {
        LogError("Save record \"{}\" is not saved: it has {} bytes, and {} is the limit", key, length, CAPACITY);
        return;
    }
    // Works in place, so the buffer no longer holds the plain record afterwards.
    Util::E1(_orginalData, static_cast<int>(length), _token);
    Use<Preferences>().SetString(key, ToBase64(ByteView(_orginalData).first(length)));
}

// The templates are defined in this source file, so a new record type needs a line below before
// other files can link against it.
#define STORED_RECORD(Record)                                           \
    template std::optional<Record> RecordStore::Read(std::string_view); \
    template void RecordStore::Write(std::string_view, const Record&);  \
    template size_t RecordStore::LengthOf(const Record&)

STORED_RECORD(RecordV3);
STORED_RECORD(RecordV4);
STORED_RECORD(RecordV5);
STORED_RECORD(RecordV6);
STORED_RECORD(RecordV7);
STORED_RECORD(RecordV8);
STORED_RECORD(RecordV9);
STORED_RECORD(RecordV10);
STORED_RECORD(RecordV11);

}  // namespace game
