#pragma once

#include <cstdint>

#include "engine/scene/time.h"
#include "framework/date_time.h"
#include "framework/util.h"

namespace sdk {

// Between dates and seconds since 1970. Only LocalDateTime knows of time zones.
struct NTPUtil {
    static constexpr framework::DateTime S_UTC_StartDateTime{};
    // No time that the game is played in is earlier.
    static constexpr int EARLIEST_YEAR = 2020;

    // Whether a time server's answer can be the time. One that is earlier comes from a server that has not got the
    // time yet or counts it from the wrong start, and a minor's hour must not go by it.
    static bool IsBelievable(framework::DateTime utc) { return utc >= framework::DateTime(EARLIEST_YEAR, 1, 1); }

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
