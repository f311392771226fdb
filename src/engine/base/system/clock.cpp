#include "engine/base/system/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemClock::Now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffset(double unixSeconds) const {
    const auto instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace engine
