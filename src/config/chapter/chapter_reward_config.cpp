/*
 * Finds a reward row in two steps, first by chapter and then by mission, and logs which of the two
 * was missing. The index stores addresses of rows, so it holds only while the vector given to
 * Index stays in place.
 */
#include "config/chapter/chapter_reward_config.h"

namespace game {

ChapterRewardConfig::ChapterRewardConfig() : RowTable(TablePath(NAME)) {}

const ChapterRewardConfigItem* ChapterRewardConfig::GetItem(int chapterId, int mission) const {
    const auto chapter = _datas.find(chapterId);
    if (chapter == _datas.end()) {
        LogTableError("Chapter reward config GetItem the chapter is not exist chapter = {0}, mission = {1}", chapterId,
                      mission);
        return nullptr;
    }
    const auto row = chapter->second.find(mission);
    if (row == chapter->second.end()) {
        LogTableError("Chapter reward config GetItem the mission is not exist chapter = {0}, mission = {1}", chapterId,
                      mission);
        return nullptr;
    }
    return row->second;
}

void ChapterRewardConfig::Index(std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // The brackets create a chapter's map at its first row. A repeated mission is not
        // inserted, so the earlier row wins and the later one is logged.
        if (_datas[row.chapter].emplace(row.mission, &row).second) continue;
        LogTableError("Chapter reward config the mission is exist chapter = {0}, mission = {1}", row.chapter,
                      row.mission);
    }
}

}  // namespace game
