/*
 * Sets the table's file and, on unloading, empties _dataLst after the base class has cleaned up.
 */
#include "config/results/comment_config.h"

namespace game {

CommentConfig::CommentConfig()
    : SortedTable(TablePath(NAME), {.duplicate = "CommentConfig the item is exists id = {0}"}) {}

void CommentConfig::UnInitialize() {
    SortedTable::UnInitialize();
    _dataLst.clear();
}

}  // namespace game
