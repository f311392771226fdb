#pragma once

#include "config/table/row_table.h"

namespace game {

struct DanConfigItem {
    int id = 0;
    // Both ends included.
    int scoreMin = 0;
    int scoreMax = 0;
    int danId = 0;

    TABLE_COLUMNS(id, scoreMin, scoreMax, danId)
};

// The player's grade by experience.
class DanConfig : public RowTable<DanConfigItem> {
public:
    static constexpr std::string_view NAME = "danconfig";

    DanConfig();

    void UnInitialize() override { _datas.clear(); }

    // That of the first range that holds the score, or 0.
    int GetDanId(int score) const;

private:
    void Index(std::vector<Row>& rows) override { _datas = rows; }

    std::vector<DanConfigItem> _datas;
};

}  // namespace game
