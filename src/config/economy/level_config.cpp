/*
 * Looks up upgrade bonuses by level and records the highest level in the table.
 */
#include "config/economy/level_config.h"

namespace game {

float LevelConfigItem::GetValueByIndex(int index) const {
    return EntryOr<float>({addSpeedRate, addAttackRate, addOfflineRate}, index, 0);
}

LevelConfig::LevelConfig() : KeyedTable(TablePath(NAME), {.duplicate = "LevelConfig the item is exists level = {0}"}) {}

void LevelConfig::OnRowsRead(const std::vector<Row*>& rows) {
    // Starts afresh, so a second read keeps no maximum from earlier rows.
    _maxLevel = -1;
    for (const Row* row : rows) _maxLevel = std::max(_maxLevel, row->level);
}

}  // namespace game
