#pragma once

#include <string>
#include <string_view>

namespace engine {
class Value;
}

namespace sdk {

// The system's encrypted, private storage, for the few texts that must not lie about in the clear.
class IProtectedStorage {
public:
    virtual ~IProtectedStorage() = default;

    // Empty when nothing is stored under the key.
    virtual std::string Get(std::string_view key) = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
};

// Keeps the texts encrypted in one file and a random key in another, both readable by their owner only. If either is
// lost or damaged the storage starts empty.
class LocalProtectedStorage : public IProtectedStorage {
public:
    static constexpr std::string_view DATA_FILE = "protected.dat";
    static constexpr std::string_view KEY_FILE = "protected.key";

    explicit LocalProtectedStorage(std::string_view folder);

    std::string Get(std::string_view key) override;
    void Set(std::string_view key, std::string_view value) override;

private:
    engine::Value ReadEntries() const;
    bool WriteEntries(const engine::Value& entries) const;

    std::string _dataPath;
    std::string _keyPath;
};

}  // namespace sdk
