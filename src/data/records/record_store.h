#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace game {

// Keeps records in the preferences, each as the Base64 text of its bytes, scrambled with the device identifier.
//
// It starts out read-only, so that a load which stops half way cannot write over what it has not read yet. A text that
// turns out to be damaged is never thrown away: FinishReading moves it to a spare key such as "h.damaged-1", where it
// can still be recovered by hand.
class RecordStore {
public:
    // No record is longer. The longest of a finished game stays below 2 KB.
    static constexpr size_t CAPACITY = 10240;

    explicit RecordStore(std::string_view token);

    // Nothing when the key is absent or empty, or the record is damaged, which is logged.
    template <class Record>
    std::optional<Record> Read(std::string_view key);
    bool IsSetAside(std::string_view key) const { return _setAside.contains(key); }
    // Treats whatever the key holds as damaged, without reading it.
    void SetAside(std::string_view key);
    void FinishReading();

    // A record that is too long is logged, and its key keeps the previous text.
    template <class Record>
    void Write(std::string_view key, const Record& record);
    template <class Record>
    static size_t LengthOf(const Record& record);

private:
    engine::Bytes Decode(std::string_view text) const;
    void Store(std::string_view key, size_t length);

    engine::Bytes _token;
    // Saves are frequent, so all of them share this buffer.
    std::array<uint8_t, CAPACITY> _orginalData{};
    std::map<std::string, std::string, std::less<>> _setAside;
    bool _isWritable = false;
};

}  // namespace game
