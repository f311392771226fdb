#pragma once

#include "config/table/row_table.h"

namespace game {

struct CommentConfigItem {
    int id = 0;
    // In stars, both ends included.
    int scoreMin = 0;
    int scoreMax = 0;
    std::vector<int> comments;  // texts

    TABLE_COLUMNS(id, scoreMin, scoreMax, comments)
};

// What the result window says about a match.
class CommentConfig : public SortedTable<CommentConfigItem> {
public:
    static constexpr std::string_view NAME = "commentconfig";

    CommentConfig();

    void UnInitialize() override;
};

}  // namespace game
