/*
 * Supplies the table's path and the message for a missing id.
 */
#include "config/chapter/chapter_unlock_config.h"

namespace game {

ChapterUnlockConfig::ChapterUnlockConfig()
    : KeyedTable(TablePath(NAME), {.missing = "The chapter-unlock table has no id {0}"}) {}

}  // namespace game
