#include "game_start.h"

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "game_types.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view BOOT_SCENE = "scenes/boot";

}  // namespace

void StartGame() {
    RegisterGameTypes(Use<TypeRegistry>());
    const auto boot = LoadBuiltIn<SceneAsset>(BOOT_SCENE);
    if (!boot) {
        throw StartError(fmt::format("The game's data files in {} are missing or damaged. Run ./play to make them.",
                                     Engine::Current().Settings().contentFolder));
    }
    Use<Preferences>();
    boot->Open();
}

}  // namespace game
