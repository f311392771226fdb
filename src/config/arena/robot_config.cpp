/*
 * Links robot rows to their neighbours in file order, then records the ends of the ladder.
 */
#include "config/arena/robot_config.h"

namespace game {

RobotConfig::RobotConfig() : SortedTable(TablePath(NAME), {.duplicate = "robot config the item is exists id = {0}"}) {}

void RobotConfig::OnRowsRead(const std::vector<Row*>& rows) {
    for (size_t index = 1; index < rows.size(); ++index) {
        rows[index - 1]->SetNextRobotId(rows[index]->id);
        rows[index]->SetPreRobotId(rows[index - 1]->id);
    }

    SortedTable::OnRowsRead(rows);
    // An empty table leaves both ends as they were, since front and back need a row.
    if (_dataLst.empty()) return;
    _minId = _dataLst.front()->id;
    _maxId = _dataLst.back()->id;
}

}  // namespace game
