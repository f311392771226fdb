/*
 * Keeps the game's clocks and hands them out through static functions that read the one Time
 * service. Advance moves game and real time by a fixed step per tick, not by measured time; the
 * date comes from the clock in the engine's settings.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace engine {

float Time::Delta() {
    return Use<Time>()._delta;
}

float Time::RealDelta() {
    return 1.0f / static_cast<float>(FrameRate());
}

float Time::Now() {
    return static_cast<float>(PreciseNow());
}

float Time::RealNow() {
    return static_cast<float>(PreciseRealNow());
}

double Time::PreciseNow() {
    return Use<Time>()._now;
}

double Time::PreciseRealNow() {
    return Use<Time>()._realNow;
}

int64_t Time::Frame() {
    return Use<Time>()._frame;
}

float Time::Scale() {
    return Use<Time>()._scale;
}

void Time::SetScale(float scale) {
    // Zero stops game time; a negative scale would turn it back.
    Use<Time>()._scale = std::max(scale, 0.0f);
}

int Time::FrameRate() {
    return Use<Time>()._frameRate;
}

void Time::SetFrameRate(int ticksPerSecond) {
    // At least 1, since RealDelta divides by it.
    Use<Time>()._frameRate = std::max(ticksPerSecond, 1);
}

double Time::WallClock() {
    return Use<Time>()._wallClock;
}

int Time::UtcOffset() {
    return UtcOffset(WallClock());
}

int Time::UtcOffset(double unixSeconds) {
    return Engine::Current().Settings().clock->UtcOffset(unixSeconds);
}

void Time::Advance() {
    ++_frame;
    // At 60 ticks a second and scale 0.5, game time gains 1/120 s and real time 1/60 s.
    _delta = RealDelta() * _scale;
    _now += _delta;
    _realNow += RealDelta();
}

void Time::ReadWallClock() {
    _wallClock = Engine::Current().Settings().clock->Now();
}

}  // namespace engine
