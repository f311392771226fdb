#include "forge_merge/forge_merge_types.h"

#include "engine/assets/type_registry.h"
#include "forge_merge/shared/collection_cell.h"

namespace game {

void RegisterForgeMergeTypes(engine::TypeRegistry& types) {
    types.AddComponent<CollectionCell>("CollectionCell");
}

}  // namespace game
