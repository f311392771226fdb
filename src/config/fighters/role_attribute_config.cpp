/*
 * Splits the attribute rows by type and serves them by a clamped index.
 */
#include "config/fighters/role_attribute_config.h"

namespace game {

namespace {

const RoleAttributeConfigItem* Nearest(const RoleAttributeConfig::RowList& rows, int index) {
    // With three rows, 7 gives row 2 and -1 gives row 0. The empty check must come first, since
    // std::clamp is undefined when its upper bound, here -1, is below the lower.
    return rows.empty() ? nullptr : rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)];
}

}  // namespace

RoleAttributeConfig::RoleAttributeConfig()
    : KeyedTable(TablePath(NAME), {.duplicate = "RoleAttributeConfig the item is exists id = {0}"}) {}

const RoleAttributeConfigItem* RoleAttributeConfig::GetWeaponAttributeByIndex(int index) const {
    return Nearest(_weaponAttributes, index);
}

const RoleAttributeConfigItem* RoleAttributeConfig::GetSkinAttributeByIndex(int index) const {
    return Nearest(_skinAttributes, index);
}

void RoleAttributeConfig::OnRowsRead(const std::vector<Row*>&) {
    _weaponAttributes = RowsWhere(&Row::type, Row::WEAPON);
    _skinAttributes = RowsWhere(&Row::type, Row::SKIN);
}

}  // namespace game
