#pragma once

namespace engine {

// The wall clock and the time zone. The game is handed one at start, so that tests and the driver can set the date.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since 1970 in UTC.
    virtual double Now() const = 0;
    // How many seconds local time is ahead of UTC at that instant.
    virtual int UtcOffset(double unixSeconds) const = 0;
};

class SystemClock : public Clock {
public:
    double Now() const override;
    int UtcOffset(double unixSeconds) const override;
};

// Stands still until it is moved.
class ManualClock : public Clock {
public:
    // Monday 2 March 2026, 10:00 UTC.
    static constexpr double DEFAULT_START = 1772445600;

    double Now() const override { return _now; }
    int UtcOffset(double) const override { return _utcOffset; }

    void Set(double unixSeconds) { _now = unixSeconds; }
    void Advance(double seconds) { _now += seconds; }
    void SetUtcOffset(int seconds) { _utcOffset = seconds; }

private:
    double _now = DEFAULT_START;
    int _utcOffset = 0;
};

}  // namespace engine
