/*
 * Registers the UI components of the chapter battle with the engine's type registry, each under a
 * fixed string, in one call that covers them all.
 */
#include "battle/battle_types.h"

#include "battle/windows/skills/ui_rpg_get_skill.h"
#include "battle/windows/skills/ui_rpg_pause.h"
#include "battle/windows/skills/ui_rpg_upgrade_skill.h"
#include "battle/windows/ui_battle_camera_operation.h"
#include "battle/windows/ui_battle_dynamic.h"
#include "battle/windows/ui_battle_main.h"
#include "battle/windows/ui_battle_smart.h"
#include "battle/windows/ui_chapter_over.h"
#include "battle/windows/ui_hpbar.h"
#include "engine/assets/type_registry.h"

namespace game {

// Each string is written out apart from its class, so renaming a class leaves the name that it is
// registered under as it was. Change the two together only if whatever uses the old name changes
// too.
void RegisterBattleTypes(engine::TypeRegistry& types) {
    types.AddComponent<UIBattleCameraOperation>("UIBattleCameraOperation");
    types.AddComponent<UIBattleDamageUI>("UIBattleDamageUI");
    types.AddComponent<UIBattleDynamic>("UIBattleDynamic");
    types.AddComponent<UIBattleMain>("UIBattleMain");
    types.AddComponent<UIBattleSmart>("UIBattleSmart");
    types.AddComponent<UIChapterOver>("UIChapterOver");
    types.AddComponent<UIHpbar>("UIHpbar");
    types.AddComponent<UIRpgGetSkill>("UIRpgGetSkill");
    types.AddComponent<UIRpgPause>("UIRpgPause");
    types.AddComponent<UIRpgUpgradeSkill>("UIRpgUpgradeSkill");
}

}  // namespace game
