/*
 * Turns each character's blade angles into a rotation and narrows the list of characters after a
 * read. The default skin and the special ids are both taken from that narrowed list, so a
 * character without a source appears in neither.
 */
#include "config/cast/player_config.h"

#include "config/known_row.h"
#include "config/table/row_values.h"

namespace game {

void PlayerConfigItem::Init() {
    _weaponLocalRotation = engine::Euler(ExactVector(weaponRotation));
}

PlayerConfig::PlayerConfig()
    : SortedTable(TablePath(NAME),
                  {.duplicate = "player config the item is exists id = {0}", .missing = "get player id failed {0}"}) {}

void PlayerConfig::UnInitialize() {
    SortedTable::UnInitialize();
    _dataLst.clear();
}

int PlayerConfig::GetDefaultSkin() const {
    const auto found = std::ranges::find_if(_dataLst, [](const Row* row) { return row->needGold <= 0; });
    // With no free character listed, a fixed id stands in.
    return found == _dataLst.end() ? KnownRow::FALLBACK_SKIN : (*found)->id;
}

std::vector<int> PlayerConfig::GetSpecialIdLst() const {
    std::vector<int> ids;
    for (const Row* row : _dataLst) {
        if (row->isBasic == 0) ids.push_back(row->id);
    }
    return ids;
}

void PlayerConfig::OnRowsRead(const std::vector<Row*>& rows) {
    // The base call goes first, since the filter below works on the list it leaves.
    SortedTable::OnRowsRead(rows);
    std::erase_if(_dataLst, [](const Row* row) { return row->GetSource() == GetSource::None; });
}

}  // namespace game
