/*
 * Enters the collection cell and the windows of forging, merging and their pop-ups in the type
 * registry that the caller passes in.
 */
#include "forge_merge/forge_merge_types.h"

#include "engine/assets/type_registry.h"
#include "forge_merge/board/ui_unlock_skin.h"
#include "forge_merge/forge/ui_forg_weapon.h"
#include "forge_merge/pop_ups/ui_achievement.h"
#include "forge_merge/pop_ups/ui_buff_pop_up.h"
#include "forge_merge/pop_ups/ui_off_line_note.h"
#include "forge_merge/pop_ups/ui_unlock_popup.h"
#include "forge_merge/shared/collection_cell.h"

namespace game {

void RegisterForgeMergeTypes(engine::TypeRegistry& types) {
    // The string is separate from the C++ name: renaming the class does not change it, and a
    // lookup by name depends on the string.
    types.AddComponent<CollectionCell>("CollectionCell");
    types.AddComponent<UIAchievement>("UIAchievement");
    types.AddComponent<UIBuffPopUp>("UIBuffPopUp");
    types.AddComponent<UIForgWeapon>("UIForgWeapon");
    types.AddComponent<UIOffLineNote>("UIOffLineNote");
    types.AddComponent<UIUnlockPopup>("UIUnlockPopup");
    types.AddComponent<UIUnlockSkin>("UIUnlockSkin");
}

}  // namespace game
