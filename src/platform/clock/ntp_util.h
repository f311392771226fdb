#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/scene/time.h"
#include "framework/date_time.h"
#include "framework/util.h"

namespace sdk {

// Between dates and seconds since 1970. Only LocalDateTime knows of time zones.
struct NTPUtil {
    static constexpr framework::DateTime S_UTC_StartDateTime{};
    // No time that the game is played in is earlier.
    static constexpr int EARLIEST_YEAR = 2020;
    // Nor is it this late: the game will not be played for so long.
    static constexpr int TOO_LATE_YEAR = 2100;

    // Milliseconds since 1970 of the first moment of that year, in UTC.
    static constexpr int64_t UnixMilliseconds(int year) {
        using namespace std::chrono;
        return duration_cast<milliseconds>(sys_days(std::chrono::year(year) / 1 / 1).time_since_epoch()).count();
    }

    // A time from a server in UTC, when it can be the time: from the start of EARLIEST_YEAR to before TOO_LATE_YEAR.
    // One outside comes from a server that has no time yet, or counts from the wrong start or in the wrong unit. A
    // minor's hour must not go by it, so it is no time at all, and never the nearest date that a DateTime can hold.
    static std::optional<framework::DateTime> BelievableUtc(int64_t unixMilliseconds) {
        if (unixMilliseconds < UnixMilliseconds(EARLIEST_YEAR) || unixMilliseconds >= UnixMilliseconds(TOO_LATE_YEAR)) {
            return std::nullopt;
        }
        return S_UTC_StartDateTime.AddSeconds(static_cast<double>(unixMilliseconds) / 1000);
    }

    // The same for whole seconds. Those too many to count in milliseconds are far beyond the span anyway.
    static std::optional<framework::DateTime> BelievableUtcOfSeconds(int64_t unixSeconds) {
        constexpr int64_t COUNTABLE = std::numeric_limits<int64_t>::max() / 1000;
        if (unixSeconds < -COUNTABLE || unixSeconds > COUNTABLE) return std::nullopt;
        return BelievableUtc(unixSeconds * 1000);
    }

    // To the nearest second.
    static int64_t CaculateTimeStampSec(framework::DateTime dateTime) {
        return framework::Util::CaculateTimeStamp(dateTime);
    }

    static framework::DateTime TimeStampSecToDateTime(int64_t time) {
        return framework::Util::TimeStampToDateTime(time);
    }

    // What the clocks of the device's zone show at that instant, summer time included.
    static framework::DateTime LocalDateTime(double unixSeconds) {
        return S_UTC_StartDateTime.AddSeconds(unixSeconds + engine::Time::UtcOffset(unixSeconds));
    }
};

}  // namespace sdk
