#include "framework/resource/resource_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/base/system/memory.h"
#include "engine/render/shader.h"
#include "engine/storage/preferences.h"
#include "framework/resource/resource_loader.h"
#include "framework/util.h"

namespace framework::resource {

using namespace engine;

namespace {

Catalogue ReadCatalogue() {
    const auto stored = LoadBuiltIn<DataAsset>(DefineConstant::RESOURCE_INFO_ASSET);
    if (!stored) return {};
    try {
        return DecodeCatalogue(stored->Data());
    } catch (const FormatError& error) {
        LogError("{} cannot be read: {}", DefineConstant::RESOURCE_INFO_FILE_NAME, error.what());
        return {};
    }
}

}  // namespace

ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

void ResourceManager::Awake() {
    GetCatalogue();
    _isInitialized = true;
    Preferences& preferences = Use<Preferences>();
    const int starts = preferences.GetInt(FIRST_RUN_KEY);
    _isFirstRun = starts == 0 || preferences.GetInt(MATCH_RUN_KEY) == 0;
    preferences.SetInt(FIRST_RUN_KEY, starts + 1);
}

void ResourceManager::LoadAsync(std::string_view path, OnResourceLoadComplete onComplete, OnResourceLoadError onError) {
    Load(path, GetPathHash(path), !_isFirstRun, std::move(onComplete), std::move(onError));
}

void ResourceManager::LoadSync(std::string_view path, OnResourceLoadComplete onComplete, OnResourceLoadError onError) {
    Load(path, GetPathHash(path), false, std::move(onComplete), std::move(onError));
}

void ResourceManager::Load(std::string_view path, uint32_t hash, bool isAsync, OnResourceLoadComplete onComplete,
                           OnResourceLoadError onError) {
    if (ResourceInfo* info = FindLoaded(hash)) {
        info->Retain();
        if (onComplete) Guarded(path, [&] { onComplete(std::string(path), *info); });
        return;
    }
    ResourceLoader*& loader = _allWorkingResourceLoaders[hash];
    if (!loader) loader = &CreateLoader(path, hash, isAsync);
    loader->AddRequest(std::move(onComplete), std::move(onError));
}

uint32_t ResourceManager::GetPathHash(std::string_view path) {
    const auto [entry, isNew] = _allPathHash.try_emplace(ToLower(path));
    if (isNew) entry->second = Util::Path2Hash(entry->first);
    return entry->second;
}

const ResourceItem* ResourceManager::GetResourceItem(uint32_t hash) {
    const Catalogue& catalogue = GetCatalogue();
    const auto found = catalogue.find(hash);
    return found == catalogue.end() ? nullptr : &found->second;
}

ResourceInfo* ResourceManager::FindLoaded(std::string_view path) {
    return FindLoaded(GetPathHash(path));
}

ResourceInfo* ResourceManager::FindLoaded(uint32_t hash) const {
    const auto found = _loadedResources.find(hash);
    return found == _loadedResources.end() ? nullptr : found->second.get();
}

void ResourceManager::ReleaseResource(ResourceInfo* info) {
    if (info) info->Release();
}

std::shared_ptr<Shader> ResourceManager::GetShader(std::string_view shaderName) {
    std::shared_ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader) LogError("get shader failed {}", shaderName);
    return shader;
}

const Catalogue& ResourceManager::GetCatalogue() {
    if (!_allResourceItems) {
        _allResourceItems = ReadCatalogue();
        _circularResources = FindCircles(*_allResourceItems);
        if (!_circularResources.empty()) {
            LogError("{} bundles of {} depend on themselves in a circle", _circularResources.size(),
                     DefineConstant::RESOURCE_INFO_FILE_NAME);
        }
    }
    return *_allResourceItems;
}

ResourceLoader& ResourceManager::CreateLoader(std::string_view path, uint32_t hash, bool isAsync) {
    ResourceLoader& loader = *_requestResourceLoaders.emplace_back(std::make_unique<BundleResourceLoader>());
    loader.hash = hash;
    loader.path = path;
    loader.isAsync = isAsync;
    loader.resourceItem = GetResourceItem(hash);
    loader.onBundleLoadComplete = Bind(this, &ResourceManager::OnBundleLoaded);
    loader.onBundleLoadError = Bind(this, &ResourceManager::OnBundleFailed);
    if (!loader.resourceItem) {
        LogError("get item failed {} ({})", hash, path);
    } else if (_circularResources.contains(hash)) {
        // Without its record it fails as a miss does, rather than wait for itself for ever.
        LogError("the bundle {} ({}) depends on itself in a circle", hash, path);
        loader.resourceItem = nullptr;
    }
    return loader;
}

void ResourceManager::Update() {
    StartReadyLoaders();
    // The loaders that these make for their dependencies wait for the next update.
    for (auto& loader : std::exchange(_requestResourceLoaders, {})) {
        RequestDependencies(*loader);
        _loadingResourceLoaders.push_back(std::move(loader));
    }
    UnloadOneIdleBundle();
}

// Backwards, so that a dependency that opens at once lets its dependent start in the same walk.
void ResourceManager::StartReadyLoaders() {
    for (auto i = std::ssize(_loadingResourceLoaders) - 1; i >= 0; --i) {
        ResourceLoader& loader = *_loadingResourceLoaders[i];
        if (loader.IsLoadComplete()) {
            _loadingResourceLoaders.erase(_loadingResourceLoaders.begin() + i);
        } else if (loader.State() == ELoaderState::LoadingDepdencyAsset && loader.IsDependencyComplete()) {
            loader.StartLoad();
        }
    }
}

void ResourceManager::RequestDependencies(ResourceLoader& loader) {
    loader.SetState(ELoaderState::LoadingDepdencyAsset);
    if (!loader.HasDependency()) return;
    loader.dependencyRemainCount = static_cast<int>(loader.resourceItem->dependencis.size());
    for (const uint32_t hash : loader.resourceItem->dependencis) {
        Load("", hash, loader.isAsync, Bind(&loader, &ResourceLoader::OnDependencyLoadComplete),
             Bind(&loader, &ResourceLoader::OnDependencyLoadError));
    }
}

void ResourceManager::UnloadOneIdleBundle() {
    const auto idle =
        std::ranges::find_if(_loadedResources, [](const auto& entry) { return !entry.second->IsUsing(); });
    if (idle == _loadedResources.end()) return;
    ReleaseDependencies(idle->second->Dependencis());
    idle->second->Destroy();
    _loadedResources.erase(idle);
    ReturnFreeMemory();
}

void ResourceManager::OnBundleLoaded(ResourceLoader& loader, std::shared_ptr<Bundle> bundle) {
    auto& info = _loadedResources[loader.hash];
    info = std::make_unique<ResourceInfo>(std::move(bundle), loader.resourceItem, loader.RefCount());
    _allWorkingResourceLoaders.erase(loader.hash);
    loader.Complete(*info);
}

void ResourceManager::OnBundleFailed(ResourceLoader& loader, int errorCode) {
    if (loader.resourceItem) ReleaseDependencies(loader.resourceItem->dependencis);
    _allWorkingResourceLoaders.erase(loader.hash);
    loader.Fail(errorCode);
}

void ResourceManager::ReleaseDependencies(std::span<const uint32_t> hashes) {
    for (const uint32_t hash : hashes) ReleaseResource(FindLoaded(hash));
}

}  // namespace framework::resource
