/*
 * Turns a request for a scene into a record the caller can watch. Load looks the scene up and
 * creates the record, and later Input steps unload the old scene, then open the new one.
 */
#include "engine/assets/scene_loader.h"

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {

std::shared_ptr<const SceneLoad> SceneLoader::Load(std::string_view path) {
    auto scene = Use<Assets>().Find<SceneAsset>(path);
    if (!scene) {
        LogError("there is no scene {}", path);
        return nullptr;
    }
    if (_load) _load->isDone = true;
    _scene = std::move(scene);
    _load = std::make_shared<SceneLoad>();
    return _load;
}

void SceneLoader::Step(Phase phase) {
    if (phase != Phase::Input || !_load) return;
    // Progress doubles as the state of the sequence: 0 means that the unload has not been asked
    // for yet.
    if (_load->progress == 0) {
        _load->progress = 0.5f;
        return Use<Scene>().Unload();
    }
    *std::exchange(_load, nullptr) = {.progress = 1, .isDone = true};
    // Both members are emptied before Open runs, so a Load made from inside it is kept.
    std::exchange(_scene, nullptr)->Open();
}

}  // namespace engine
