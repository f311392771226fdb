/*
 * Converts blade angles to rotations and derives two choices from the rows: the default blade and
 * the list for robots and monsters. The latter is rebuilt at each read.
 */
#include "config/cast/weapon_config.h"

#include "config/known_row.h"
#include "config/table/row_values.h"

namespace game {

void WeaponConfigItem::Init() {
    _localRotation = engine::Euler(ExactVector(rotation));
}

WeaponConfig::WeaponConfig()
    : SortedTable(TablePath(NAME), {.duplicate = "The blade table has id {0} again in row {1}"}) {}

int WeaponConfig::GetDefaultWeapon() const {
    const auto found = std::ranges::find_if(_dataLst, [](const Row* row) { return row->unlockTime <= 0; });
    return found == _dataLst.end() ? KnownRow::START_WEAPON : (*found)->id;
}

void WeaponConfig::OnRowsRead(const std::vector<Row*>& rows) {
    SortedTable::OnRowsRead(rows);

    RowList byGroup = Rows();
    // Sorts a copy; being stable, it keeps the table's order within a group.
    std::ranges::stable_sort(byGroup, {}, &Row::randomLevelGroup);
    _specialLst.clear();
    for (const Row* row : byGroup) {
        // Group 0 counts, while -1 is left out.
        if (row->randomLevelGroup >= 0 && row->id != KnownRow::START_WEAPON) _specialLst.push_back(row->id);
    }
}

}  // namespace game
