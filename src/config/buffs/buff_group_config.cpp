/*
 * Totals the group weights when rows are read, then uses that total to draw a group at random.
 */
#include "config/buffs/buff_group_config.h"

#include "engine/scene/random.h"

namespace game {

BuffGroupConfig::BuffGroupConfig()
    : KeyedTable(TablePath(NAME), {.duplicate = "The buff-group table has id {0} twice"}) {}

std::vector<int> BuffGroupConfig::GetBuffs() const {
    const float draw = engine::Random::Range(0.0f, _maxWeight);
    float sum = 0;
    for (const Row* row : Rows()) {
        sum += row->weight;
        // With weights 1 and 3, a draw of 0.5 takes the first group and 2 the second, as 2 < 1 +
        // 3.
        if (draw < sum) return row->buffID;
    }
    return {};
}

void BuffGroupConfig::OnRowsRead(const std::vector<Row*>& rows) {
    // Starting from 0 keeps a second read from adding to the old total.
    _maxWeight = 0;
    for (const Row* row : rows) _maxWeight += row->weight;
}

}  // namespace game
