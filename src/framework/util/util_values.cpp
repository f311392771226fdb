#include <algorithm>

#include "engine/scene/random.h"
#include "framework/text_format.h"
#include "framework/util.h"

namespace framework {

using namespace engine;

int64_t Util::CaculateTimeStamp(DateTime dateTime) {
    return std::llrint(dateTime.SecondsSince(DateTime()));
}

DateTime Util::TimeStampToDateTime(int64_t time) {
    return DateTime().AddSeconds(static_cast<double>(time));
}

std::string Util::DateTimeToIsoTime(DateTime) {
    const DateTime now = DateTime::UtcNow();
    return FormatText("{0:0000}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}.{6:000}Z", now.Year(), now.Month(), now.Day(),
                      now.Hour(), now.Minute(), now.Second(), now.Millisecond());
}

std::string Util::FormatTime(int time) {
    return FormatText("{0:00}:{1:00}:{2:00}", time / HOURS, time % HOURS / SECONDS, time % SECONDS);
}

std::string Util::FormatTimeToMinutes(int time) {
    return FormatText("{0:00}:{1:00}", time % HOURS / SECONDS, time % SECONDS);
}

int Util::RandomSign() {
    return Random::Range(0, 2) == 0 ? 1 : -1;
}

float Util::Clamp(float value, float min, float max) {
    return engine::Clamp(value, std::min(min, max), std::max(min, max));
}

Vec3 Util::Clamp(const Vec3& value, const Vec3& min, const Vec3& max) {
    return {Clamp(value.x, min.x, max.x), Clamp(value.y, min.y, max.y), Clamp(value.z, min.z, max.z)};
}

float Util::RandomRange(std::span<const float> data) {
    if (data.empty()) return 0;
    return data.size() == 1 ? Random::Range(0.0f, data[0]) : Random::Range(data[0], data[1]);
}

}  // namespace framework
