#include "engine/engine_types.h"

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.AddAsset<DataAsset>("Data");
    types.AddAsset<Prefab>("Prefab");
    types.AddAsset<SceneAsset>("Scene");
}

}  // namespace engine
