#include "framework/resource/resource_info.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "framework/logger.h"
#include "framework/resource/resource_item.h"

namespace framework::resource {

using namespace engine;

namespace {

// A scene is no template for a single object.
const Prefab* AsPrefab(const std::shared_ptr<Asset>& asset) {
    const Asset* plain = asset.get();
    return plain && typeid(*plain) == typeid(Prefab) ? static_cast<const Prefab*>(plain) : nullptr;
}

}  // namespace

ResourceInfo::ResourceInfo(std::shared_ptr<Bundle> assetBundle, const ResourceItem* resourceItem, int refCount)
    : _resourceItem(resourceItem), _assetBundle(std::move(assetBundle)), _refCount(refCount) {
    if (!_assetBundle || _assetBundle->IsScene()) return;
    _mainAsset = _assetBundle->MainAsset();
    if (AsPrefab(_mainAsset)) return;
    for (const auto& asset : _assetBundle->AllAssets()) {
        if (_allAssets.emplace(asset->Name(), asset).second) continue;
        CLogger::LogErrorFormat("There has the same name asset {0}", asset->Name());
    }
}

std::span<const uint32_t> ResourceInfo::Dependencis() const {
    if (!_resourceItem) return {};
    return _resourceItem->dependencis;
}

bool ResourceInfo::IsUsing() const {
    return _refCount > 0 || HasUsers() || Time::PreciseNow() - _lastReleaseTime < GRACE_SECONDS;
}

void ResourceInfo::Release() {
    --_refCount;
    _lastReleaseTime = Time::PreciseNow();
}

void ResourceInfo::AddUser(const ResourceUser& user) {
    // A bundle that never unloads would otherwise collect the dead for hours.
    std::erase_if(_users, [](const ResourceUser& known) { return !known.IsAlive(); });
    if (user.IsAlive() && std::ranges::find(_users, user) == _users.end()) _users.push_back(user);
}

void ResourceInfo::RemoveUser(const ResourceUser& user) {
    std::erase(_users, user);
}

bool ResourceInfo::HasUsers() const {
    return std::ranges::any_of(_users, &ResourceUser::IsAlive);
}

void ResourceInfo::AddUserAndRelease(const ResourceUser& user) {
    if (user == ResourceUser()) return;
    AddUser(user);
    Release();
}

Node* ResourceInfo::Instantiate(const ResourceUser& user, Node* parent) {
    Node* instance = InstantiateNotRelease(parent);
    AddUserAndRelease(user == ResourceUser() ? instance : user);
    return instance;
}

Node* ResourceInfo::InstantiateNotRelease(Node* parent) const {
    const Prefab* prefab = AsPrefab(_mainAsset);
    return prefab ? &prefab->Instantiate(parent) : nullptr;
}

Node* ResourceInfo::Instantiate(std::string_view objName) {
    const Prefab* prefab = AsPrefab(FindAsset(objName));
    Node* instance = prefab ? &prefab->Instantiate() : nullptr;
    AddUserAndRelease(instance);
    return instance;
}

std::shared_ptr<Asset> ResourceInfo::FindAsset(std::string_view objName) const {
    const auto found = _allAssets.find(objName);
    return found == _allAssets.end() ? nullptr : found->second;
}

void ResourceInfo::Destroy() {
    _mainAsset.reset();
    _allAssets.clear();
    _assetBundle.reset();
}

void ResourceInfo::DebugInfo() const {
    LogError("asset count {}", _allAssets.size());
    for (const auto& [name, asset] : _allAssets) LogError("{}   {}", name, Use<TypeRegistry>().NameOf(*asset));
}

}  // namespace framework::resource
