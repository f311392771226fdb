/*
 * Loads the tables side by side in a coroutine that waits frame by frame until _pending is back at
 * zero. The remote refresh then runs under the same counter. Reloads share Load but leave the
 * counter alone.
 */
#include "config/config_manager.h"

#include "config/arena/scene_config.h"
#include "config/features/sevenday_config.h"
#include "config/table/kept_file.h"

using namespace engine;

namespace game {

void ConfigManager::Initialize() {
    StartRoutine(CoInitialize());
}

void ConfigManager::UnInitialize() {
    StopAllRoutines();
    _isInitialized = false;
    for (const auto& config : Configs()) config->UnInitialize();
}

void ConfigManager::ReloadLoadSceneConfig(const std::string& path, Action callback) {
    Load(SceneConfig(), path, std::move(callback));
}

void ConfigManager::ReloadLoadSevenDayConfig(const std::string& path, Action callback) {
    Load(SevendayConfig(), path, std::move(callback));
}

Routine ConfigManager::CoInitialize() {
    for (const auto& config : Configs()) {
        // Counted before the load starts, so a callback that comes at once cannot take the count
        // below zero.
        ++_pending;
        Load(*config, config->ConfigPath(), [this] { --_pending; });
    }
    while (_pending > 0) co_await NextFrame{};

    // Waits for the bundled tables, or a late one could overwrite downloaded rows.
    StartRemoteRefresh();
    while (_pending > 0) co_await NextFrame{};
    _isInitialized = true;
}

void ConfigManager::Load(IBaseConfig& config, const std::string& path, Action done) {
    const auto read = [&config](BinaryReader& reader) { config.Initialize(reader); };
    const auto finish = [done = std::move(done)] {
        if (done) done();
    };
    LoadAndParse(path, Loading::Background, Bind(this, read), Bind(this, finish));
}

}  // namespace game
