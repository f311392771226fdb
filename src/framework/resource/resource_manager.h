#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/mono_singleton.h"
#include "framework/resource/resource_callbacks.h"
#include "framework/resource/resource_item.h"

namespace engine {
class Shader;
}

namespace framework::resource {

class ResourceLoader;

// Loads the bundle of an asset path through the catalogue, those it depends on first, and unloads what nobody uses.
// Every request ends in exactly one of its two callbacks: inside the call when the bundle is loaded already, and in a
// later tick otherwise. The error callback means that the catalogue lacks the path, that the bundle depends on itself
// through a circle of dependencies, or that opening it threw.
class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    static constexpr std::string_view NAME = "ResourceManager";
    // Preferences: how often the game has started, and whether a chapter battle has ever been entered.
    static constexpr std::string_view FIRST_RUN_KEY = "IS_FIRST_RUN";
    static constexpr std::string_view MATCH_RUN_KEY = "IS_MATCH_RUN";

    ResourceManager();
    ~ResourceManager() override;

    bool IsInitialized() const { return _isInitialized; }
    // True on the very first start and on every start before the first chapter battle.
    bool IsFirstRun() const { return _isFirstRun; }

    // The usual entry. It reads the file in the background, except on a first run.
    void LoadAsync(std::string_view path, OnResourceLoadComplete onComplete, OnResourceLoadError onError = {});
    // Reads the file on the main thread, but still not inside this call.
    void LoadSync(std::string_view path, OnResourceLoadComplete onComplete, OnResourceLoadError onError = {});
    void Load(std::string_view path, uint32_t hash, bool isAsync, OnResourceLoadComplete onComplete,
              OnResourceLoadError onError = {});

    // Case does not matter.
    uint32_t GetPathHash(std::string_view path);
    // Null when the catalogue lacks it.
    const ResourceItem* GetResourceItem(uint32_t hash);
    // Null unless the bundle is loaded. It leaves the counts alone.
    ResourceInfo* FindLoaded(std::string_view path);
    size_t LoadedCount() const { return _loadedResources.size(); }

    void ReleaseResource(ResourceInfo* info);
    void ReleaseResource(std::string_view path) { ReleaseResource(FindLoaded(path)); }

    // A miss is logged.
    static std::shared_ptr<engine::Shader> GetShader(std::string_view shaderName);

private:
    void Awake() override;
    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    const Catalogue& GetCatalogue();
    ResourceInfo* FindLoaded(uint32_t hash) const;
    ResourceLoader& CreateLoader(std::string_view path, uint32_t hash, bool isAsync);
    void StartReadyLoaders();
    void RequestDependencies(ResourceLoader& loader);
    void UnloadOneIdleBundle();
    void OnBundleLoaded(ResourceLoader& loader, std::shared_ptr<engine::Bundle> bundle);
    void OnBundleFailed(ResourceLoader& loader, int errorCode);
    void ReleaseDependencies(std::span<const uint32_t> hashes);

    std::map<uint32_t, std::unique_ptr<ResourceInfo>> _loadedResources;
    // The loaders that a request can still join. The two lists own them.
    std::unordered_map<uint32_t, ResourceLoader*> _allWorkingResourceLoaders;
    std::vector<std::unique_ptr<ResourceLoader>> _requestResourceLoaders;
    std::vector<std::unique_ptr<ResourceLoader>> _loadingResourceLoaders;
    std::unordered_map<std::string, uint32_t> _allPathHash;
    std::optional<Catalogue> _allResourceItems;
    // Of the catalogue: the bundles that would wait for themselves, which every request refuses.
    std::unordered_set<uint32_t> _circularResources;
    bool _isInitialized = false;
    bool _isFirstRun = true;
};

}  // namespace framework::resource
