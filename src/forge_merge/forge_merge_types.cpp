#include "forge_merge/forge_merge_types.h"

#include "engine/assets/type_registry.h"
#include "forge_merge/board/ui_unlock_skin.h"
#include "forge_merge/shared/collection_cell.h"

namespace game {

void RegisterForgeMergeTypes(engine::TypeRegistry& types) {
    types.AddComponent<CollectionCell>("CollectionCell");
    types.AddComponent<UIUnlockSkin>("UIUnlockSkin");
}

}  // namespace game
