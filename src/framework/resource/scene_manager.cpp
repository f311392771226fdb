/*
 * Swaps the running scene for one from a bundle, in a routine that spreads the work over frames. A
 * new request stops the routine before it and takes its place. The routine gives back the old
 * bundle, waits for the new one, loads the scene and sets the lighting before it reports. A load
 * that fails takes the same way to the closing callbacks.
 */
#include "framework/resource/scene_manager.h"

#include <chrono>

#include "engine/assets/assets.h"
#include "engine/assets/scene_loader.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "framework/resource/pending_load.h"
#include "framework/resource/resource_manager.h"

namespace framework {

using namespace engine;
using namespace resource;

namespace {

constexpr std::string_view SKY_MATERIAL = "mat/Sky";
// The share of the progress bar that the real work fills.
constexpr float LOADING_SHARE = 0.5f;

// A callback that throws must not leave the loading window up for good.
template <class Callback, class... Args>
void Notify(const Callback& callback, Args... args) {
    if (callback) Guarded("scene load", [&] { callback(args...); });
}

void SetUpLighting() {
    Lighting& lighting = Use<Lighting>();
    lighting.sky = LoadBuiltIn<Material>(SKY_MATERIAL);
    lighting.ambient = {};
}

}  // namespace

void SceneManager::LoadScene(std::string_view path, Action onSceneLoaded, OnProgress onProgress, Action onHideLoading) {
    _loading.Stop();
    _loading = StartRoutine(
        CoLoadScene(std::string(path), std::move(onSceneLoaded), std::move(onProgress), std::move(onHideLoading)));
}

// Clearing the handle means that the one reference is given back once, however often this is
// called.
void SceneManager::ReleaseCurSceneResource() {
    if (_curInfo) _curInfo->Release();
    _curInfo = nullptr;
}

Routine SceneManager::CoLoadScene(std::string path, Action onSceneLoaded, OnProgress onProgress, Action onHideLoading) {
    co_await NextFrame{};
    // By this frame LoadScene has stored the handle, so the copy still names this routine after a
    // later request has replaced _loading.
    const RoutineHandle self = _loading;
    ReleaseCurSceneResource();
    const double startTime = Time::PreciseNow();
    const auto realStart = std::chrono::steady_clock::now();

    PendingLoad bundle;
    ResourceManager::Instance()->LoadAsync(path, bundle.OnComplete(), bundle.OnError());
    while (!bundle.IsDone()) co_await NextFrame{};
    _curInfo = bundle.Take();

    const std::shared_ptr<const SceneLoad> load = Use<SceneLoader>().Load(path);
    _hasLoadFailed = !load;
    // Without a scene the body runs once, reports 0 and goes on a frame later.
    do {
        Notify(onProgress, load ? load->progress * LOADING_SHARE : 0.0f);
        co_await NextFrame{};
    } while (load && !load->isDone);
    SetUpLighting();
    _lastLoadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    Notify(onSceneLoaded);
    // It may have asked for another scene, whose loading window this routine must leave alone.
    if (!self.IsRunning()) co_return;

    // Work that took 0.5 seconds, then a frame of 0.1, makes 0.6 of 2 seconds and reports 0.65.
    // Work of 2 seconds or more skips the loop.
    for (auto elapsed = static_cast<float>(Time::PreciseNow() - startTime); elapsed < MIN_LOADING_SECONDS;) {
        elapsed += Time::Delta();
        Notify(onProgress, LOADING_SHARE + (1 - LOADING_SHARE) * elapsed / MIN_LOADING_SECONDS);
        co_await NextFrame{};
    }
    Notify(onHideLoading);
}

}  // namespace framework
