#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/objects/object.h"

namespace engine {
class Bundle;
class Node;
}  // namespace engine

namespace framework::resource {

struct ResourceItem;

// A weak reference to whoever uses a bundle: a node, a component, an entity, or anything held by shared_ptr.
class ResourceUser {
public:
    ResourceUser(std::nullptr_t = nullptr) {}
    ResourceUser(engine::Object* object) : _object(object) {}

    template <class T>
    ResourceUser(const engine::Handle<T>& handle) : _object(handle) {}

    template <class T>
    ResourceUser(const std::shared_ptr<T>& shared) : _shared(shared) {}

    bool IsAlive() const { return _object || !_shared.expired(); }
    bool operator==(const ResourceUser& other) const {
        return _object.Id() == other._object.Id() && _shared.lock() == other._shared.lock();
    }

private:
    engine::Handle<engine::Object> _object;
    std::weak_ptr<const void> _shared;
};

// One loaded bundle. It stays loaded while it has a counted reference or a living user, and for a few seconds after
// the last release. Every completed load hands its callback one counted reference, which the receiver either gives
// back with Release or trades for a user with Instantiate, Require or AddUserAndRelease. Keep a Handle to it.
//
// A bundle that could not be opened arrives as an info without assets.
class ResourceInfo : public engine::Object {
public:
    // Of game time.
    static constexpr float GRACE_SECONDS = 5.0f;

    ResourceInfo(std::shared_ptr<engine::Bundle> assetBundle, const ResourceItem* resourceItem, int refCount);

    // These leave the counts alone. The second gives null for another kind of asset.
    const std::shared_ptr<engine::Asset>& MainAsset() const { return _mainAsset; }

    template <class T>
    std::shared_ptr<T> MainAsset() const {
        return std::dynamic_pointer_cast<T>(_mainAsset);
    }

    // The hashes of the bundles that this one needs.
    std::span<const uint32_t> Dependencis() const;
    int RefCount() const { return _refCount; }
    bool IsUsing() const;

    void Retain() { ++_refCount; }
    void Release();

    void AddUser(const ResourceUser& user);
    void RemoveUser(const ResourceUser& user);
    bool HasUsers() const;
    // Without a user the reference stays counted.
    void AddUserAndRelease(const ResourceUser& user);

    // An instance of the main prefab, or null. The reference passes to `user`, or to the instance if there is none.
    // Give `parent` here, not afterwards, when the instance's Awake needs to see it.
    engine::Node* Instantiate(const ResourceUser& user = {}, engine::Node* parent = nullptr);
    engine::Node* InstantiateNotRelease(engine::Node* parent = nullptr) const;
    // An instance of the named prefab, to which the reference passes; or null, and the reference stays counted.
    engine::Node* Instantiate(std::string_view objName);

    // The main or the named asset, and the reference passes to `user`; or null, and the reference stays counted.
    template <class T>
    std::shared_ptr<T> Require(const ResourceUser& user) {
        return HandOver(MainAsset<T>(), user);
    }

    template <class T>
    std::shared_ptr<T> Require(const ResourceUser& user, std::string_view objName) {
        return HandOver(std::dynamic_pointer_cast<T>(FindAsset(objName)), user);
    }

    // Null when there is none of that name. It leaves the counts alone.
    std::shared_ptr<engine::Asset> FindAsset(std::string_view objName) const;

    // Lets go of the bundle and its assets. One that is still held elsewhere lives until that holder is done.
    void Destroy();
    void DebugInfo() const;

private:
    template <class T>
    std::shared_ptr<T> HandOver(std::shared_ptr<T> asset, const ResourceUser& user) {
        if (asset) AddUserAndRelease(user);
        return asset;
    }

    std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> _allAssets;
    const ResourceItem* _resourceItem;
    std::shared_ptr<engine::Bundle> _assetBundle;
    std::shared_ptr<engine::Asset> _mainAsset;
    std::vector<ResourceUser> _users;
    double _lastReleaseTime = 0;
    int _refCount;
};

}  // namespace framework::resource
