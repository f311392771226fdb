/*
 * Assigns a test group by a weighted random draw.
 */
#include "config/general/ab_test_config.h"

#include "engine/scene/random.h"

namespace game {

ABTestConfig::ABTestConfig() : KeyedTable(TablePath(NAME), {.duplicate = "ABTestConfig the item is exist {0}"}) {}

int ABTestConfig::RandomIndex(int id) const {
    const Row* row = GetItem(id);
    if (!row) return 0;

    const float draw = engine::Random::Value();
    float sum = 0;
    for (int index = 0; index < std::ssize(row->weights); ++index) {
        sum += row->weights[index];
        // Weights 0.3 and 0.7 with a draw of 0.5: the sum passes it at index 1.
        if (sum >= draw) return index;
    }
    return 0;
}

}  // namespace game
