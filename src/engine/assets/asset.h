#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace engine {

class Fields;

// Shared data that can be stored in a bundle or made at run time: a mesh, a texture, a clip, a prefab. It is held by
// shared_ptr and freed with its last user.
class Asset {
public:
    Asset() = default;
    // A copy belongs to no bundle.
    Asset(const Asset& other) : _name(other._name) {}
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "key" for the main asset of a bundle, "key#name" for its other named assets, and empty for the rest.
    const std::string& Address() const { return _address; }

    // Names what is stored. After reading, it throws FormatError unless the data is safe to use. Assets that this
    // one refers to have been read before it.
    virtual void Describe(Fields& fields) = 0;

private:
    friend class Bundle;

    std::string _name;
    std::string _address;
};

// Bytes that the engine does not interpret: a table, a map, a settings file.
class DataAsset : public Asset {
public:
    DataAsset() = default;
    explicit DataAsset(Bytes bytes) : _bytes(std::move(bytes)) {}

    const Bytes& Data() const { return _bytes; }
    void Describe(Fields& fields) override;

private:
    Bytes _bytes;
};

}  // namespace engine
