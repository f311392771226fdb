#pragma once

#include "config/table/row_table.h"

namespace game {

// The points towards a match's stars for one number of kills or one rank.
struct StarScore {
    int id = 0;
    int score = 0;

    TABLE_COLUMNS(id, score)
};

using StarKillConfigItem = StarScore;
using StarRankConfigItem = StarScore;

// Points by the number of kills. KnownRow::FALLBACK_STAR_SCORE serves the numbers without a row.
class StarKillConfig : public KeyedTable<StarKillConfigItem> {
public:
    static constexpr std::string_view NAME = "starkillconfig";

    StarKillConfig();
};

// Points by the final rank, counted from 1, with the same fallback row.
class StarRankConfig : public KeyedTable<StarRankConfigItem> {
public:
    static constexpr std::string_view NAME = "starrankconfig";

    StarRankConfig();
};

}  // namespace game
