/*
 * Turns records into JSON text and back through one shared buffer, whose size limits both
 * directions. Each record is laid at the buffer's start, so it replaces the one before.
 */
#include "framework/settings/local_storage.h"

#include <algorithm>

#include "engine/net/json.h"
#include "engine/scene/engine.h"

namespace framework {

using namespace engine;

namespace {

// It exists from Initialize on.
struct Storage : Service {
    // The view points into the buffer and lasts until the next Hold or Initialize, which is why
    // Serialize returns a copy.
    ByteView Hold(ByteView bytes) {
        if (bytes.size() > memBuffer.size()) throw std::length_error("the record does not fit the storage buffer");
        std::ranges::copy(bytes, memBuffer.begin());
        return ByteView(memBuffer).first(bytes.size());
    }

    Bytes cryptToken;
    Bytes memBuffer;
};

}  // namespace

void LocalStorage::Initialize(Bytes token, Bytes buffer) {
    Storage& storage = Use<Storage>();
    storage.cryptToken = std::move(token);
    storage.memBuffer = buffer.empty() ? Bytes(DEFAULT_BUFFER_SIZE) : std::move(buffer);
}

Bytes LocalStorage::Serialize(const Value& fields) {
    auto* storage = FindService<Storage>();
    if (!storage) return {};
    const ByteView stored = storage->Hold(AsBytes(ToJson(fields)));
    return {stored.begin(), stored.end()};
}

Value LocalStorage::Deserialize(ByteView data) {
    auto* storage = FindService<Storage>();
    // Checked ahead of Hold, so that oversized input is reported as bad data and not as a
    // std::length_error.
    if (storage && data.size() > storage->memBuffer.size()) throw FormatError("the record is larger than the buffer");
    return storage ? ParseJson(AsText(storage->Hold(data))) : Value();
}

}  // namespace framework
