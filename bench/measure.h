#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace bench {

struct Budget {
    double tickMilliseconds;
    int drawCalls;
};

// Where the last picture of each scene is kept, when anywhere: a folder, with a / at the end.
struct Keep {
    std::string folder;
};

// One line: the figure, what it measured and its budget, marked when it is over.
void Report(std::string_view figure, double measured, double budget, int decimals);

// Of the steady clock that every process on the machine shares.
double NowMilliseconds();
// When this process started, on that clock, to the kernel's hundredth of a second.
double ProcessStartMilliseconds();

// Plays on for that many seconds of game time, or until `step` says that the scene is over, and prints what the ticks
// and the pictures cost beside their budgets. `step` runs at least one tick.
void Measure(std::string_view scene, drive::Driver& driver, const Budget& budget, float seconds,
             const std::function<bool()>& step, const Keep& keep);

}  // namespace bench
