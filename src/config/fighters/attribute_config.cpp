/*
 * Holds the monster rows and finds their drawing scale in a text of the global table, which each
 * row reaches through a pointer set on load.
 */
#include "config/fighters/attribute_config.h"

#include "config/general/global_config.h"
#include "engine/base/strings.h"
#include "framework/util.h"

namespace game {

float AttributeConfigItem::ScaleCoeff() const {
    // The order of the scales in the text, not of the enum: Boss is 1 there but third here.
    const std::vector kindsInOrder{EMonsterType::Normal, EMonsterType::Elite, EMonsterType::Boss};
    const size_t place = std::ranges::find(kindsInOrder, Type()) - kindsInOrder.begin();
    if (!_globals || place == kindsInOrder.size()) return 1;

    // Kept in a local because the entries below are views into it.
    const std::string scales = _globals->GetTextValue(GlobalRow::MONSTER_SCALES);
    std::vector<std::string_view> entries = engine::Split(scales, '_');
    std::erase(entries, "");
    if (place >= entries.size()) return 1;
    // Only the number before the first colon counts: "1.5:2" gives 1.5.
    return EntryOr(framework::Util::ConverStrToFloatArr(entries[place], ":"), 0, 1);
}

AttributeConfig::AttributeConfig(const GlobalConfig& globals)
    : KeyedTable(TablePath(NAME), {.duplicate = "AttributeConfig the item is exist {0}",
                                   .missing = "AttributeConfig the item is not exist {0}"}),
      _globals(globals) {}

void AttributeConfig::OnRowsRead(const std::vector<Row*>& rows) {
    for (Row* row : rows) row->_globals = &_globals;
}

}  // namespace game
