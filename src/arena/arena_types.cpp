/*
 * Enters the arena's window components in the registry that the caller passes, each under a string
 * that spells its class name. The list is written out by hand, so a new component is known to the
 * registry only once a line for it is added.
 */
#include "arena/arena_types.h"

#include "arena/windows/overlay/hides_marks.h"
#include "arena/windows/overlay/ui_game_buffs.h"
#include "arena/windows/overlay/ui_game_info.h"
#include "arena/windows/overlay/ui_joystick.h"
#include "arena/windows/overlay/ui_player_info.h"
#include "arena/windows/ui_game_over.h"
#include "arena/windows/ui_game_prepare.h"
#include "arena/windows/ui_game_revive.h"
#include "engine/assets/type_registry.h"

namespace game {

void RegisterArenaTypes(engine::TypeRegistry& types) {
    // Renaming a class does not change its string.
    types.AddComponent<HidesMarks>("HidesMarks");
    types.AddComponent<UIGameBuffs>("UIGameBuffs");
    types.AddComponent<UIGameInfo>("UIGameInfo");
    types.AddComponent<UIGameOver>("UIGameOver");
    types.AddComponent<UIGamePrepare>("UIGamePrepare");
    types.AddComponent<UIGameRevive>("UIGameRevive");
    types.AddComponent<UIJoystick>("UIJoystick");
    types.AddComponent<UIPlayerInfo>("UIPlayerInfo");
}

}  // namespace game
