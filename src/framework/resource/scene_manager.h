#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/manager.h"

namespace framework {

namespace resource {
class ResourceInfo;
}

// Replaces the running scene with one from a bundle, and keeps the loading window up long enough to be read.
class SceneManager : public engine::Component, public IManager {
public:
    using OnProgress = std::function<void(float)>;

    static constexpr float MIN_LOADING_SECONDS = 2.0f;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void UnInitialize() override { _isInitialized = false; }
    void OnAppFocus(bool, float) override {}

    // Gives up a load that is under way and starts this one. Progress runs to 0.5, when `onSceneLoaded` is called, and
    // on to 1 until the least loading time has passed in game time; then `onHideLoading` is called. Each of the two
    // comes once, also when the scene cannot be had. Any callback may be empty; make the others with Bind.
    void LoadScene(std::string_view path, engine::Action onSceneLoaded, OnProgress onProgress,
                   engine::Action onHideLoading);
    // From `onSceneLoaded` on: the scene was missing or damaged, and the one before is still there.
    bool HasLoadFailed() const { return _hasLoadFailed; }
    // Real seconds from the start of the last load to its `onSceneLoaded`, for measuring: nothing in the game reads
    // them, since they differ from run to run.
    double LastLoadSeconds() const { return _lastLoadSeconds; }

    void ReleaseCurSceneResource();

private:
    int UpdateOrder() const override { return MANAGER_ORDER; }

    engine::Routine CoLoadScene(std::string path, engine::Action onSceneLoaded, OnProgress onProgress,
                                engine::Action onHideLoading);

    bool _isInitialized = false;
    bool _hasLoadFailed = false;
    double _lastLoadSeconds = 0;
    engine::RoutineHandle _loading;
    // Holds one counted reference.
    engine::Handle<resource::ResourceInfo> _curInfo;
};

}  // namespace framework
