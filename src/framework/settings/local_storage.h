#pragma once

#include <optional>

#include "engine/assets/fields.h"

namespace framework {

// Turns a record into bytes and back, within a buffer of fixed size, for test scenes. A record is anything with a
// Describe. Saved games do not go through here.
class LocalStorage {
public:
    static constexpr size_t DEFAULT_BUFFER_SIZE = 102400;

    // Without a buffer it makes one. The token is kept, but nothing is enciphered with it.
    static void Initialize(engine::Bytes token, engine::Bytes buffer = {});

    // The part of the buffer that now holds `obj`; empty before Initialize. Throws std::length_error unless it fits.
    template <class T>
    static engine::Bytes SaveData(T& obj) {
        return Serialize(engine::Fields::Write(obj));
    }

    // Nothing before Initialize. Throws FormatError for bytes that are no such record.
    template <class T>
    static std::optional<T> ReadData(engine::ByteView data) {
        const engine::Value fields = Deserialize(data);
        if (fields.IsNull()) return std::nullopt;
        T obj;
        engine::Fields::Read(obj, fields);
        return obj;
    }

private:
    static engine::Bytes Serialize(const engine::Value& fields);
    static engine::Value Deserialize(engine::ByteView data);
};

}  // namespace framework
