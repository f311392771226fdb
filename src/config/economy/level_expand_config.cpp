/*
 * Keys the rank rows by level and tracks the highest.
 */
#include "config/economy/level_expand_config.h"

namespace game {

LevelExpandConfig::LevelExpandConfig()
    : KeyedTable(TablePath(NAME), {.duplicate = "LevelExpendConfig the item is exists level = {0}"}) {}

void LevelExpandConfig::OnRowsRead(const std::vector<Row*>& rows) {
    // Builds on the previous maximum, so it never falls.
    for (const Row* row : rows) _maxLevel = std::max(_maxLevel, row->level);
}

}  // namespace game
