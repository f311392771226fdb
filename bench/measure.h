#pragma once

#include <functional>
#include <string_view>

#include "drive/driver.h"

namespace bench {

struct Budget {
    double tickMilliseconds;
    int drawCalls;
};

// Plays on for that many seconds of game time, or until `step` says that the scene is over, and prints what the ticks
// and the pictures cost beside their budgets. `step` runs at least one tick.
void Measure(std::string_view scene, drive::Driver& driver, const Budget& budget, float seconds,
             const std::function<bool()>& step);

}  // namespace bench
