/*
 * Gives the table of map items its path and duplicate-id message.
 */
#include "config/arena/item_config.h"

namespace game {

ItemConfig::ItemConfig() : KeyedTable(TablePath(NAME), {.duplicate = "item config the item is exists id = {0}"}) {}

}  // namespace game
