#pragma once

#include <algorithm>

namespace engine {

// Turns the passing of real time into whole ticks. A slow renderer loses pictures and not ticks, up to a limit past
// which the game slows down rather than falling ever further behind.
class TickPacer {
public:
    static constexpr int MAX_TICKS_PER_PICTURE = 5;

    // How many ticks to run now that so much more time has passed.
    int TicksDue(double elapsed, double tickLength) {
        _owed = std::min(_owed + elapsed / tickLength, static_cast<double>(MAX_TICKS_PER_PICTURE));
        const int ticks = static_cast<int>(_owed);
        _owed -= ticks;
        return ticks;
    }

    double SecondsToNextTick(double tickLength) const { return (1 - _owed) * tickLength; }

private:
    // In ticks.
    double _owed = 0;
};

}  // namespace engine
