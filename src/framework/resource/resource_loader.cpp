#include "framework/resource/resource_loader.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/system/files.h"
#include "framework/logger.h"
#include "framework/resource/resource_item.h"

namespace framework::resource {

using namespace engine;

bool ResourceLoader::HasDependency() const {
    return resourceItem && !resourceItem->dependencis.empty();
}

void ResourceLoader::AddRequest(OnResourceLoadComplete onComplete, OnResourceLoadError onError) {
    _requests.push_back({std::move(onComplete), std::move(onError)});
}

void ResourceLoader::Complete(ResourceInfo& info) {
    _isloadComplete = true;
    for (const Request& request : std::exchange(_requests, {})) {
        if (request.onLoadComplete) Guarded(path, [&] { request.onLoadComplete(path, info); });
    }
}

void ResourceLoader::Fail(int errorCode) {
    _isloadComplete = true;
    for (const Request& request : std::exchange(_requests, {})) {
        if (request.onLoadError) Guarded(path, [&] { request.onLoadError(path, errorCode); });
    }
}

void BundleResourceLoader::StartLoad() {
    SetState(ELoaderState::LoadingMainAsset);
    if (!resourceItem) return onBundleLoadError(*this, LOAD_FAILED);
    if (!isAsync) return OpenAtOnce();
    Use<Assets>().OpenInBackground(BundlePath(), resourceItem->crc, resourceItem->offset,
                                   Bind(this, &BundleResourceLoader::OnOpened));
}

std::string BundleResourceLoader::BundlePath() const {
    const std::string replacement = JoinPath(DefineConstant::PersistentAssetPath(), resourceItem->bundleName);
    if (FileExists(replacement)) return replacement;
    return JoinPath(DefineConstant::StreammingAssetPath(), resourceItem->bundleName);
}

void BundleResourceLoader::OpenAtOnce() {
    std::shared_ptr<Bundle> bundle;
    try {
        bundle = Use<Assets>().Open(BundlePath(), resourceItem->crc, resourceItem->offset);
    } catch (const std::exception& error) {
        CLogger::Log(ELoggerLevel::Error, "Load resource failed {0}", error.what());
        return onBundleLoadError(*this, LOAD_FAILED);
    }
    OnOpened(std::move(bundle));
}

void BundleResourceLoader::OnOpened(std::shared_ptr<Bundle> bundle) {
    onBundleLoadComplete(*this, std::move(bundle));
}

}  // namespace framework::resource
