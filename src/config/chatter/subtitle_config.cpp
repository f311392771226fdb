/*
 * Groups lines by type and picks one at random; the two tables differ only in their file.
 */
#include "config/chatter/subtitle_config.h"

#include "config/locallization_system.h"
#include "config/table/row_values.h"

namespace game {

std::string LineTable::RandomLine(int type) const {
    const auto found = _linesByType.find(type);
    return found == _linesByType.end() ? "" : RandomText(found->second);
}

void LineTable::Index(std::vector<Row>& rows) {
    // The text is moved out, so the rows have none left after indexing.
    for (Row& row : rows) _linesByType[row.type].push_back(std::move(row.text));
}

SubtitleConfig::SubtitleConfig() : LineTable(LocallizationSystem::SubtitleConfigPath()) {}

RpgSubtitleConfig::RpgSubtitleConfig() : LineTable(LocallizationSystem::RpgSubtitleConfigPath()) {}

}  // namespace game
