/*
 * Keeps the rows twice: keyed by the table, and as a list refreshed at each read; lookup by itemId
 * searches the rows.
 */
#include "config/buffs/buff_unlock_config.h"

namespace game {

BuffUnlockConfig::BuffUnlockConfig()
    : KeyedTable(TablePath(NAME), {.duplicate = "bufflunlock config the item is exists id = {0}"}) {}

const BuffunlockConfigItem* BuffUnlockConfig::GetItemByItemId(int itemId) const {
    return FindFirst(&Row::itemId, itemId);
}

void BuffUnlockConfig::OnRowsRead(const std::vector<Row*>&) {
    _dataLst = Rows();
}

}  // namespace game
