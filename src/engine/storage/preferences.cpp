#include "engine/storage/preferences.h"

#include <filesystem>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/system/files.h"
#include "engine/net/crypto.h"
#include "engine/storage/database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DEVICE_ID_KEY = "engine.device_id";
constexpr size_t DEVICE_ID_BYTES = 16;
constexpr int RETRY_TICKS = 60;

// In exclusive mode the lock of the first write is kept until the connection closes. With a write-ahead log, "normal"
// leaves the flush to the checkpoint: a commit survives the death of the process, and a power cut never tears one.
constexpr const char* SET_UP =
    "PRAGMA locking_mode = EXCLUSIVE;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "BEGIN EXCLUSIVE;"
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
    "COMMIT;";

// Renames the database and its log to the first free name, and returns that.
std::string MoveAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || FileExists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    // The log goes first. Left behind, it would be taken for the new database's.
    for (const char* suffix : {"-wal", ""}) {
        std::error_code error;
        if (FileExists(path + suffix)) fs::rename(path + suffix, aside + suffix, error);
        if (error) throw DatabaseError(DatabaseError::Cause::Unavailable, error.message());
    }
    return aside;
}

void CheckStructure(Database& database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (check.Next() && check.Text(0) != "ok") throw DatabaseError(DatabaseError::Cause::Damaged, check.Text(0));
}

}  // namespace

Preferences::Preferences() {
    const std::string& folder = Engine::Current().Settings().dataFolder;
    try {
        // If this fails, so does opening the database, with the better message.
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        OpenOrReplace(JoinPath(folder, FILE_NAME));
    } catch (const DatabaseError& error) {
        if (error.GetCause() == DatabaseError::Cause::Locked) {
            throw StartError(fmt::format("Another copy of the game is already running (it is using {}).", folder));
        }
        throw StartError(fmt::format("The game cannot save its progress in {}: {}.", folder, error.what()));
    }
    if (DeviceId().empty()) SetString(DEVICE_ID_KEY, ToHex(SecureRandomBytes(DEVICE_ID_BYTES)));
    Commit(false);
}

Preferences::~Preferences() {
    Commit(false);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Delete(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _changed.emplace(key);
        ++_changeCount;
    }
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : _values) {
        if (key != DEVICE_ID_KEY) _changed.insert(key);
    }
    std::erase_if(_values, [](const auto& entry) { return entry.first != DEVICE_ID_KEY; });
    ++_changeCount;
}

std::string Preferences::DeviceId() const {
    return GetString(DEVICE_ID_KEY);
}

void Preferences::Step(Phase phase) {
    if (phase != Phase::Commit || (_isFailing && --_ticksUntilRetry > 0)) return;
    Commit(false);
}

void Preferences::OnFocus(bool focus) {
    // No tick follows a loss, and the process may be ended or the machine switched off without further notice.
    if (!focus) Commit(true);
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Stored value) {
    const auto entry = _values.find(key);
    if (entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
    ++_changeCount;
}

void Preferences::Open(const std::string& path) {
    _database = std::make_unique<Database>(path);
    _database->Execute(SET_UP);
}

void Preferences::OpenOrReplace(const std::string& path) {
    try {
        Open(path);
        Load();
        CheckStructure(*_database);
    } catch (const DatabaseError& error) {
        if (error.GetCause() != DatabaseError::Cause::Damaged) throw;
        _database.reset();
        LogError("The preferences are damaged ({}) and were moved to {}", error.what(), MoveAside(path));
        Open(path);
        // When the damage lay beside the values and all of them could be read, they move into the new file.
        for (const auto& [key, value] : _values) _changed.insert(key);
    }
    _database->CheckpointOnClose(true);
}

// Takes all of the values or none: half a saved game is worse than a new one.
void Preferences::Load() {
    decltype(_values) values;
    Statement rows(*_database, "SELECT key, value FROM preferences");
    while (rows.Next()) {
        Stored& value = values[rows.Text(0)];
        switch (rows.TypeOf(1)) {
            case Statement::Type::Integer:
                value = rows.Integer(1);
                break;
            case Statement::Type::Real:
                value = static_cast<float>(rows.Real(1));
                break;
            case Statement::Type::Text:
                value = rows.Text(1);
                break;
            case Statement::Type::Null:  // how SQLite stores NaN
                value = std::numeric_limits<float>::quiet_NaN();
                break;
        }
    }
    _values = std::move(values);
}

void Preferences::WriteChanges() {
    Statement write(*_database, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    Statement remove(*_database, "DELETE FROM preferences WHERE key = ?");
    _database->Execute("BEGIN");
    for (const std::string& key : _changed) {
        const auto entry = _values.find(key);
        Statement& statement = entry == _values.end() ? remove : write;
        statement.Bind(1, key);
        if (entry != _values.end()) std::visit([&](const auto& value) { write.Bind(2, value); }, entry->second);
        statement.Next();
    }
    _database->Execute("COMMIT");
    _changed.clear();
}

void Preferences::Commit(bool toDisk) {
    try {
        if (HasUnsavedChanges()) WriteChanges();
        if (toDisk) _database->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        if (std::exchange(_isFailing, false)) LogInfo("The preferences are being saved again");
    } catch (const DatabaseError& error) {
        _database->RollBack();
        _ticksUntilRetry = RETRY_TICKS;
        if (!std::exchange(_isFailing, true)) LogError("Cannot save the preferences ({}); trying again", error.what());
    }
}

}  // namespace engine
