#pragma once

#include "config/global_row.h"
#include "config/table/row_table.h"

namespace game {

struct GlobalConfigItem {
    int id = 0;
    std::string text;
    int intData = 0;
    float floatData = 0;

    TABLE_COLUMNS(id, text, intData, floatData)
    void Init();

    // The numbers of `text`, which "_" separates. One that does not parse is 0.
    const std::vector<float>& GetFloatArr() const { return _floatArr; }

private:
    std::vector<float> _floatArr;
};

// All loose tuning, by the ids in GlobalRow. A missing row reads as 0 or empty. The table can be replaced from a
// server, so whoever parses one of its texts must cope with a malformed one.
class GlobalConfig : public KeyedTable<GlobalConfigItem> {
public:
    static constexpr std::string_view NAME = "globalconfig";

    GlobalConfig();

    int GetIntValue(int itemId) const;
    float GetFloatValue(int itemId) const;
    std::string GetTextValue(int itemId) const;
    // Null when the row is missing.
    const std::vector<float>* GetFloatArr(int itemId) const;
};

}  // namespace game
