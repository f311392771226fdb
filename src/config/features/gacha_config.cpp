/*
 * Splits the gacha rows into blades and characters.
 */
#include "config/features/gacha_config.h"

namespace game {

GachaConfig::GachaConfig() : KeyedTable(TablePath(NAME), {.duplicate = "The gacha table has id {0} twice"}) {}

// A row of another type is in neither list but keeps its id lookup.
void GachaConfig::OnRowsRead(const std::vector<Row*>&) {
    _weaponDatas = RowsWhere(&Row::itemType, Row::WEAPON);
    _skinDatas = RowsWhere(&Row::itemType, Row::SKIN);
}

}  // namespace game
