/*
 * Finds a grade by walking the rows in stored order.
 */
#include "config/results/dan_config.h"

namespace game {

DanConfig::DanConfig() : RowTable(TablePath(NAME)) {}

int DanConfig::GetDanId(int score) const {
    // With a range 0 to 10 stored before 10 to 20, a score of 10 takes the first.
    for (const Row& row : _datas) {
        if (score >= row.scoreMin && score <= row.scoreMax) return row.danId;
    }
    return 0;
}

}  // namespace game
