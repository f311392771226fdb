#pragma once

#include "config/table/row_table.h"

namespace game {

struct ChapterRewardConfigItem {
    int id = 0;
    int chapter = 0;
    int mission = 0;     // the number of missions won
    int rewardStar = 0;  // paid the first time only
    std::string rewardGlod;
    float rpgBattleGoldOutputParam = 0;  // seconds of the board's earnings, paid on top

    TABLE_COLUMNS(id, chapter, mission, rewardStar, rewardGlod, rpgBattleGoldOutputParam)
};

// What a chapter pays, by how far the team got.
class ChapterRewardConfig : public RowTable<ChapterRewardConfigItem> {
public:
    static constexpr std::string_view NAME = "chapterrewardconfig";

    ChapterRewardConfig();

    void UnInitialize() override { _datas.clear(); }

    // Null, and logged, when there is no such row.
    const ChapterRewardConfigItem* GetItem(int chapterId, int mission) const;

private:
    void Index(std::vector<Row>& rows) override;

    std::unordered_map<int, std::unordered_map<int, const Row*>> _datas;
};

}  // namespace game
