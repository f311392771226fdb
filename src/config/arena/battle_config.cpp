/*
 * Gives the arena tuning table its path and duplicate-id message.
 */
#include "config/arena/battle_config.h"

namespace game {

BattleConfig::BattleConfig() : KeyedTable(TablePath(NAME), {.duplicate = "The battle table has id {0} twice"}) {}

}  // namespace game
