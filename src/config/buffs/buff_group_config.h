#pragma once

#include "config/table/row_table.h"

namespace game {

struct BuffGroupConfigItem {
    int id = 0;
    std::vector<int> buffID;
    float weight = 0;

    TABLE_COLUMNS(id, buffID, weight)
};

// The sets of buffs that the gacha hands out together.
class BuffGroupConfig : public KeyedTable<BuffGroupConfigItem> {
public:
    static constexpr std::string_view NAME = "buffgroupconfig";

    BuffGroupConfig();

    float MaxWeight() const { return _maxWeight; }
    // The buffs of a group drawn by weight; none when the draw lands on the very end.
    std::vector<int> GetBuffs() const;

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    float _maxWeight = 0;
};

}  // namespace game
