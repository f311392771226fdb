/*
 * Gives the table of arena cards its path and duplicate-id message.
 */
#include "config/arena/scene_unlock_config.h"

namespace game {

SceneUnlockConfig::SceneUnlockConfig()
    : KeyedTable(TablePath(NAME), {.duplicate = "The scene-unlock table has id {0} twice"}) {}

}  // namespace game
