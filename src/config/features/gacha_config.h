#pragma once

#include "config/table/row_table.h"

namespace game {

struct GachaConfigItem {
    static constexpr int SKIN = 1;
    static constexpr int WEAPON = 2;

    int id = 0;
    int itemType = 0;  // SKIN or WEAPON
    int itemID = 0;

    TABLE_COLUMNS(id, itemType, itemID)
};

// The characters and blades that the gacha can hand out.
class GachaConfig : public KeyedTable<GachaConfigItem> {
public:
    static constexpr std::string_view NAME = "gachaconfig";

    GachaConfig();

    const RowList& WeaponDatas() const { return _weaponDatas; }
    const RowList& SkinDatas() const { return _skinDatas; }

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    RowList _weaponDatas;
    RowList _skinDatas;
};

}  // namespace game
