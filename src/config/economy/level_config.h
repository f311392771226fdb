#pragma once

#include "config/table/row_table.h"

namespace game {

struct LevelConfigItem {
    int level = 0;
    float addSpeedRate = 0;
    float addAttackRate = 0;
    float addOfflineRate = 0;

    TABLE_COLUMNS(level, addSpeedRate, addAttackRate, addOfflineRate)

    // The three bonuses in the order above; 0 for any other index.
    float GetValueByIndex(int index) const;
};

// The bonuses of the three upgrades, each of which is looked up with its own level.
class LevelConfig : public KeyedTable<LevelConfigItem, &LevelConfigItem::level> {
public:
    static constexpr std::string_view NAME = "levelconfig";

    LevelConfig();

    // The highest level; -1 for an empty table.
    int MAX_LEVEL() const { return _maxLevel; }

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    int _maxLevel = -1;
};

}  // namespace game
