#include "game_start.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text/font.h"
#include "framework/resource/resource_item.h"
#include "game_types.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view BOOT_SCENE = "scenes/boot";
// The engine opens these by itself, so the catalogue does not list them.
constexpr std::string_view NEEDED_TO_DRAW[] = {Font::ADDRESS, "mat/letters"};

// Without this, a copy that was cut short would stand on its logo for ever and never say why.
bool IsContentComplete() {
    using framework::resource::DefineConstant;
    const auto stored = LoadBuiltIn<DataAsset>(DefineConstant::RESOURCE_INFO_ASSET);
    if (!stored) return false;
    const auto exists = [](std::string_view file) {
        return FileExists(JoinPath(Engine::Current().Settings().contentFolder, file));
    };
    return std::ranges::all_of(NEEDED_TO_DRAW, exists, Bundle::FileName) &&
           std::ranges::all_of(framework::resource::DecodeCatalogue(stored->Data()),
                               [&](const auto& entry) { return exists(entry.second.bundleName); });
}

}  // namespace

void StartGame() {
    RegisterGameTypes(Use<TypeRegistry>());
    const auto boot = IsContentComplete() ? LoadBuiltIn<SceneAsset>(BOOT_SCENE) : nullptr;
    if (!boot) {
        throw StartError(fmt::format("The game's data files in {} are missing or damaged. Run ./play to make them.",
                                     Engine::Current().Settings().contentFolder));
    }
    Use<Preferences>();
    boot->Open();
}

}  // namespace game
