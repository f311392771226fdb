/*
 * Converts between calendar fields and one count of milliseconds since 1970. The fields are worked
 * out from that count on demand, through the day it falls in and the rest within that day.
 */
#include "framework/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/scene/time.h"

namespace framework {

using namespace std::chrono;

namespace {

constexpr double FIRST_MILLISECOND = -62'135'596'800'000;
constexpr double LAST_MILLISECOND = 253'402'300'799'999;

sys_days DayOf(int64_t sinceEpoch) {
    // Rounds down, not towards zero, so -1 falls on 1969-12-31 and not on 1970-01-01.
    return sys_days(floor<days>(milliseconds(sinceEpoch)));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The time parts are simply added, so hour 24 gives midnight of the next day.
    const sys_days date = std::chrono::year(year) / month / day;
    _milliseconds = milliseconds(date.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second)).count();
}

DateTime DateTime::Now() {
    // The offset is added into the count, so the result no longer tells that it is local time.
    return UtcNow().AddSeconds(engine::Time::UtcOffset());
}

DateTime DateTime::UtcNow() {
    return DateTime().AddSeconds(engine::Time::WallClock());
}

int DateTime::Year() const {
    return static_cast<int>(year_month_day(DayOf(_milliseconds)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(_milliseconds)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(_milliseconds)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday(DayOf(_milliseconds)).c_encoding());
}

DateTime DateTime::Date() const {
    DateTime midnight = *this;
    midnight._milliseconds -= MillisecondOfDay();
    return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime later;
    const double sum = static_cast<double>(_milliseconds) + seconds * 1000;
    // Clamped before rounding, because llround has no defined result for a value beyond 64 bits.
    later._milliseconds = std::llround(std::clamp(sum, FIRST_MILLISECOND, LAST_MILLISECOND));
    return later;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_milliseconds - earlier._milliseconds) / 1000;
}

int DateTime::MillisecondOfDay() const {
    // Not negative before 1970 either: a count of -1 gives 86,399,999.
    return static_cast<int>((milliseconds(_milliseconds) - DayOf(_milliseconds).time_since_epoch()).count());
}

}  // namespace framework
