#pragma once

#include <compare>
#include <cstdint>

namespace framework {

// A date and a time of day, to the millisecond, that belong to no time zone. It starts at 1970-01-01 00:00:00.
class DateTime {
public:
    static constexpr int SECONDS_PER_DAY = 86400;

    DateTime() = default;
    // Months and days count from 1.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // What the engine's wall clock shows in this tick, in the device's time zone or in UTC.
    static DateTime Now();
    static DateTime UtcNow();

    int Year() const;
    int Month() const;
    int Day() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const { return MillisecondOfDay() / 3'600'000; }
    int Minute() const { return MillisecondOfDay() / 60'000 % 60; }
    int Second() const { return MillisecondOfDay() / 1000 % 60; }
    int Millisecond() const { return MillisecondOfDay() % 1000; }
    // The midnight at which this day began.
    DateTime Date() const;

    // A result beyond the years 1 to 9999 stops at that end.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * SECONDS_PER_DAY); }
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int MillisecondOfDay() const;

    int64_t _milliseconds = 0;
};

}  // namespace framework
