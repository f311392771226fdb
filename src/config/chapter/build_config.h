#pragma once

#include "config/table/row_table.h"

namespace game {

struct BuildingConfigItem {
    int id = 0;
    int title = 0;
    int desc = 0;
    std::string chapterIcon;
    int buildingModelID = 0;

    TABLE_COLUMNS(id, title, desc, chapterIcon, buildingModelID)
};

// The buildings that stand at the ends of the chapters.
class BuildConfig : public KeyedTable<BuildingConfigItem> {
public:
    static constexpr std::string_view NAME = "buildingconfig";

    BuildConfig();
};

}  // namespace game
