#pragma once

#include "config/table/row_table.h"

namespace game {

struct BuffunlockConfigItem {
    int id = 0;
    int itemId = 0;       // the box
    int unlockCount = 0;  // the stars needed; the first row opens after two matches instead

    TABLE_COLUMNS(id, itemId, unlockCount)
};

// The buff boxes that appear in the arena as the player earns stars.
class BuffUnlockConfig : public KeyedTable<BuffunlockConfigItem> {
public:
    static constexpr std::string_view NAME = "bufflunlockconfig";

    BuffUnlockConfig();

    // In file order.
    const RowList& DataLst() const { return _dataLst; }
    const BuffunlockConfigItem* GetItemByItemId(int itemId) const;

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    RowList _dataLst;
};

}  // namespace game
