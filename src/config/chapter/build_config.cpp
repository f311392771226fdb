/*
 * Supplies the building table's path and its message for repeated ids.
 */
#include "config/chapter/build_config.h"

namespace game {

BuildConfig::BuildConfig() : KeyedTable(TablePath(NAME), {.duplicate = "The building table has id {0} twice"}) {}

}  // namespace game
