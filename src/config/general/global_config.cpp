/*
 * Looks up single tuning values by row id, each getter reading one column and falling back to
 * zero, empty or null.
 */
#include "config/general/global_config.h"

#include "framework/util.h"

namespace game {

// Keeps the split numbers in the row, so "1.5_2" is stored as 1.5 and 2 and GetFloatArr parses
// nothing.
void GlobalConfigItem::Init() {
    _floatArr = framework::Util::ConverStrToFloatArr(text, "_");
}

GlobalConfig::GlobalConfig() : KeyedTable(TablePath(NAME), {.duplicate = "The global table has id {0} twice"}) {}

int GlobalConfig::GetIntValue(int itemId) const {
    const Row* row = GetItem(itemId);
    return row ? row->intData : 0;
}

float GlobalConfig::GetFloatValue(int itemId) const {
    const Row* row = GetItem(itemId);
    return row ? row->floatData : 0;
}

std::string GlobalConfig::GetTextValue(int itemId) const {
    const Row* row = GetItem(itemId);
    return row ? row->text : "";
}

// The pointer leads into the row's own list, so it must not be used after that row is gone.
const std::vector<float>* GlobalConfig::GetFloatArr(int itemId) const {
    const Row* row = GetItem(itemId);
    return row ? &row->GetFloatArr() : nullptr;
}

}  // namespace game
