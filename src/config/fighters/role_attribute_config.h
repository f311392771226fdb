#pragma once

#include "config/table/row_table.h"

namespace game {

struct RoleAttributeConfigItem {
    static constexpr int SKIN = 1;
    static constexpr int WEAPON = 2;

    int id = 0;
    int type = 0;  // SKIN or WEAPON
    float hp = 0;
    float moveSpeed = 0;
    float attackSpeed = 0;
    float attackValue = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    float attackRadius = 0;

    TABLE_COLUMNS(id, type, hp, moveSpeed, attackSpeed, attackValue, criticalRate, criticalDamage, attackRadius)
};

// What the characters and blades owned are worth in the chapter battle. A member has the sum of one row of each type.
class RoleAttributeConfig : public KeyedTable<RoleAttributeConfigItem> {
public:
    static constexpr std::string_view NAME = "roleattributeconfig";

    RoleAttributeConfig();

    // In file order, which is the order of strength.
    const RowList& WeaponAttributes() const { return _weaponAttributes; }
    const RowList& SkinAttributes() const { return _skinAttributes; }
    // An index past the end gives the last row and a negative one the first. Null when there is none of that type.
    const RoleAttributeConfigItem* GetWeaponAttributeByIndex(int index) const;
    const RoleAttributeConfigItem* GetSkinAttributeByIndex(int index) const;

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    RowList _weaponAttributes;
    RowList _skinAttributes;
};

}  // namespace game
