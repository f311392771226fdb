#pragma once

#include <cstdint>

#include "engine/scene/engine.h"

namespace engine {

// The clocks of the running game. Every tick is equally long. Game time follows the time scale; real time counts
// ticks whatever the scale; the wall clock is the date, read once per tick.
class Time : public Service {
public:
    static float Delta();
    static float RealDelta();
    // Seconds since the engine started.
    static float Now();
    static float RealNow();
    // The same without the rounding that a float suffers after some hours.
    static double PreciseNow();
    static double PreciseRealNow();
    // The number of the running tick; 0 before the first.
    static int64_t Frame();

    // A change shows in Delta from the next tick on.
    static float Scale();
    static void SetScale(float scale);
    static int FrameRate();
    static void SetFrameRate(int ticksPerSecond);

    // Seconds since 1970 in UTC.
    static double WallClock();
    // How many seconds local time is ahead of UTC, now or at another instant.
    static int UtcOffset();
    static int UtcOffset(double unixSeconds);

private:
    friend class Engine;

    void Advance();
    void ReadWallClock();

    int _frameRate = 60;
    float _scale = 1;
    float _delta = 0;
    double _now = 0;
    double _realNow = 0;
    double _wallClock = 0;
    int64_t _frame = 0;
};

}  // namespace engine
