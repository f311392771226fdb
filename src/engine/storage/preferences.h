#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/engine.h"

namespace engine {

class Database;

// Named values that outlive the run; the saved game is among them. They are kept in memory, and what a tick changed is
// written at its end in one transaction, so a change that spans several values is all or nothing. A write that fails
// is logged and tried again while play goes on.
//
// Opening the store locks the data folder against other copies of the game. Whoever starts the engine should use it
// before the first tick, since that is where StartError comes from: another copy is running, or the folder cannot be
// written to. A database that cannot be read is moved aside, and the store starts empty.
class Preferences : public Service {
public:
    static constexpr std::string_view FILE_NAME = "preferences.db";

    Preferences();
    ~Preferences() override;

    // A key that is absent, or holds a value of another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool Has(std::string_view key) const { return _values.contains(key); }
    void Delete(std::string_view key);
    // Spares the device identifier, which whatever is saved afterwards is still keyed with.
    void DeleteAll();

    // 32 random hexadecimal digits, made on the first start and the same ever after.
    std::string DeviceId() const;

    // True from a change until it has been written.
    bool HasUnsavedChanges() const { return !_changed.empty(); }
    // How many times a value has been set to something else or deleted since the start, saved or not.
    int64_t ChangeCount() const { return _changeCount; }

private:
    using Stored = std::variant<int, float, std::string>;

    void Step(Phase phase) override;
    void OnFocus(bool focus) override;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Stored value);

    void Open(const std::string& path);
    void OpenOrReplace(const std::string& path);
    void Load();
    void WriteChanges();
    void Commit(bool toDisk);

    std::unique_ptr<Database> _database;
    std::map<std::string, Stored, std::less<>> _values;
    std::set<std::string> _changed;
    int64_t _changeCount = 0;
    bool _isFailing = false;
    int _ticksUntilRetry = 0;
};

}  // namespace engine
