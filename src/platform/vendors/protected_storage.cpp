/*
 * Keeps texts as one JSON map, encrypted as a whole. Nothing is cached: Get reads and decrypts the
 * file anew, and Set reads all entries, changes one and writes them all back.
 */
#include "platform/vendors/protected_storage.h"

#include "engine/base/log.h"
#include "engine/base/system/files.h"
#include "engine/net/crypto.h"
#include "engine/net/json.h"

namespace sdk {

using namespace engine;

namespace {

std::optional<Bytes> ReadKey(const std::string& path) {
    std::optional<Bytes> key = ReadFile(path);
    // A key of the wrong length counts as none, so the next write replaces it.
    return key && key->size() == CIPHER_KEY_SIZE ? key : std::nullopt;
}

}  // namespace

LocalProtectedStorage::LocalProtectedStorage(std::string_view folder)
    : _dataPath(JoinPath(folder, DATA_FILE)), _keyPath(JoinPath(folder, KEY_FILE)) {}

std::string LocalProtectedStorage::Get(std::string_view key) {
    return ReadEntries().Get(key, "").AsText();
}

void LocalProtectedStorage::Set(std::string_view key, std::string_view value) {
    Value entries = ReadEntries();
    entries.Set(key, value);
    if (!WriteEntries(entries)) LogError("cannot write {}", _dataPath);
}

Value LocalProtectedStorage::ReadEntries() const {
    const std::optional<Bytes> sealed = ReadFile(_dataPath);
    // No file yet is an ordinary first run and earns no warning, unlike a lost key or damaged data
    // below.
    if (!sealed) return Value::Map();
    const std::optional<Bytes> key = ReadKey(_keyPath);
    if (const std::optional<Bytes> plain = key ? Decrypt(*key, *sealed) : std::nullopt)
        return ParseJson(AsText(*plain));
    LogWarning("{} cannot be decrypted and counts as empty", _dataPath);
    return Value::Map();
}

bool LocalProtectedStorage::WriteEntries(const Value& entries) const {
    std::optional<Bytes> key = ReadKey(_keyPath);
    if (!key) {
        key = SecureRandomBytes(CIPHER_KEY_SIZE);
        // The key is saved before the data, so a failure here leaves the old data file untouched.
        if (!WriteFile(_keyPath, *key, FileAccess::OwnerOnly)) return false;
    }
    return WriteFile(_dataPath, Encrypt(*key, AsBytes(ToJson(entries))), FileAccess::OwnerOnly);
}

}  // namespace sdk
