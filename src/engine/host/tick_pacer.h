#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Turns the passing of real time into whole ticks. A slow renderer loses pictures and not ticks, up to a limit past
// which the game slows down rather than falling ever further behind.
class TickPacer {
public:
    static constexpr int MAX_TICKS_PER_PICTURE = 5;

    // How many ticks to run now that so much more time has passed.
    int TicksDue(double elapsed, double tickLength) {
        double whole = 0;
        _owed = std::modf(_owed + elapsed / tickLength, &whole);
        return static_cast<int>(std::min<double>(whole, MAX_TICKS_PER_PICTURE));
    }

    double SecondsToNextTick(double tickLength) const { return (1 - _owed) * tickLength; }

private:
    // A part of a tick.
    double _owed = 0;
};

}  // namespace engine
