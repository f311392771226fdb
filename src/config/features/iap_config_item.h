#pragma once

#include "config/table/columns.h"

namespace game {

// A product in a store. The game sells nothing, so no table holds these rows.
struct IapConfigItem {
    int id = 0;
    int index = 0;
    std::string appPid;
    std::string googlePid;
    int type = 0;
    float price = 0;
    std::string shortDesc;

    TABLE_COLUMNS(id, index, appPid, googlePid, type, price, shortDesc)
};

}  // namespace game
