#include "game_start.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/base/log.h"
#include "engine/base/system/files.h"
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

// Without this, a copy that was cut short or damaged would stand on its logo, or on a home screen without its
// window, for ever and never say why. So would a catalogue whose bundles wait for each other. Every bundle is read
// through against its checksum, a piece at a time.
bool IsContentComplete() {
    using framework::resource::DefineConstant;
    const auto stored = LoadBuiltIn<DataAsset>(DefineConstant::RESOURCE_INFO_ASSET);
    if (!stored) return false;
    framework::resource::Catalogue catalogue;
    try {
        catalogue = framework::resource::DecodeCatalogue(stored->Data());
    } catch (const FormatError& error) {
        LogError("{} cannot be read: {}", DefineConstant::RESOURCE_INFO_FILE_NAME, error.what());
        return false;
    }
    if (!framework::resource::FindCircles(catalogue).empty()) return false;
    const auto isWhole = [](std::string_view file, uint32_t crc, uint64_t offset) {
        return Bundle::IsWhole(JoinPath(Engine::Current().Settings().contentFolder, file), crc, offset);
    };
    return std::ranges::all_of(NEEDED_TO_DRAW,
                               [&](std::string_view key) { return isWhole(Bundle::FileName(key), 0, 0); }) &&
           std::ranges::all_of(catalogue, [&](const auto& entry) {
               return isWhole(entry.second.bundleName, entry.second.crc, entry.second.offset);
           });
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
