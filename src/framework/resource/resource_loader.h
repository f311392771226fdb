#pragma once

#include <string>
#include <vector>

#include "framework/resource/resource_callbacks.h"

namespace framework::resource {

enum class ELoaderState { None, LoadingDepdencyAsset, LoadingMainAsset, Max };

// One bundle on its way in, with the requests that wait for it. The manager loads its dependencies, starts it, and
// hears through the two handlers how that went.
class ResourceLoader : public engine::Object {
public:
    using OnAssetBundleLoadComplete = std::function<void(ResourceLoader&, std::shared_ptr<engine::Bundle>)>;
    using OnAssetBundleLoadError = std::function<void(ResourceLoader&, int errorCode)>;

    static constexpr int LOAD_FAILED = -1;

    virtual void StartLoad() = 0;

    bool IsLoadComplete() const { return _isloadComplete; }
    ELoaderState State() const { return _state; }
    void SetState(ELoaderState state) { _state = state; }

    bool HasDependency() const;
    bool IsDependencyComplete() const { return dependencyRemainCount <= 0; }
    void ReduceDependencyRemainCount() { --dependencyRemainCount; }
    // A dependency counts down whether it loaded or failed. Its reference is given back when this bundle unloads.
    void OnDependencyLoadComplete(const std::string&, ResourceInfo&) { ReduceDependencyRemainCount(); }
    void OnDependencyLoadError(const std::string&, int) { ReduceDependencyRemainCount(); }

    void AddRequest(OnResourceLoadComplete onComplete, OnResourceLoadError onError);
    int RefCount() const { return static_cast<int>(_requests.size()); }
    // Each ends the load and calls every waiting request once, in the order they came.
    void Complete(ResourceInfo& info);
    void Fail(int errorCode);

    uint32_t hash = 0;
    // As the first request spelt it. Empty for a dependency.
    std::string path;
    bool isAsync = false;
    int dependencyRemainCount = 0;
    // Null when the catalogue lacks the path.
    const ResourceItem* resourceItem = nullptr;
    OnAssetBundleLoadComplete onBundleLoadComplete;
    OnAssetBundleLoadError onBundleLoadError;

private:
    struct Request {
        OnResourceLoadComplete onLoadComplete;
        OnResourceLoadError onLoadError;
    };

    std::vector<Request> _requests;
    bool _isloadComplete = false;
    ELoaderState _state = ELoaderState::None;
};

// Opens the bundle's file, from the data folder if it is there and otherwise from the game's content.
class BundleResourceLoader : public ResourceLoader {
public:
    void StartLoad() override;

private:
    std::string BundlePath() const;
    void OpenAtOnce();
    void OnOpened(std::shared_ptr<engine::Bundle> bundle);
};

}  // namespace framework::resource
