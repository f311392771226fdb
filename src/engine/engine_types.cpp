/*
 * Fills the registry it is given: three asset types are added here under the names that content
 * uses, and then the function of each folder adds its own types to the same registry.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_types.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.AddAsset<DataAsset>("Data");
    types.AddAsset<Prefab>("Prefab");
    types.AddAsset<SceneAsset>("Scene");
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterAudioTypes(types);
    RegisterUiTypes(types);
}

}  // namespace engine
