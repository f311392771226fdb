#pragma once

#include <vector>

#include "data/game_data_types.h"

namespace game {

// The earnings table in a row of the global table: "Time:Percent" entries joined by "_", with rising times. A server
// can replace that text, so one that is malformed is logged and gives an empty table, which earns nothing.
std::vector<OutputRangeData> ReadOutputSteps(int globalRow);

}  // namespace game
