#pragma once

#include "config/table/row_table.h"

namespace game {

struct LevelExpendConfigItem {
    int level = 0;
    int gold = 0;
    int danId = 0;  // the text of the rank's name

    TABLE_COLUMNS(level, gold, danId)
};

// The player's rank by the sum of the three upgrade levels.
class LevelExpandConfig : public KeyedTable<LevelExpendConfigItem, &LevelExpendConfigItem::level> {
public:
    static constexpr std::string_view NAME = "levelexpendconfig";

    LevelExpandConfig();

    // The highest level read so far.
    int MAX_LEVEL() const { return _maxLevel; }

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    int _maxLevel = 0;
};

}  // namespace game
