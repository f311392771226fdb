/*
 * Converts event values, optional texts and durations into the forms that records store.
 */
#include "platform/analytics/record_fields.h"

#include <fmt/core.h>

#include <cmath>

namespace sdk {

using namespace engine;

Value ToObject(const EventValues& values) {
    Value object = Value::Map();
    for (const auto& [key, value] : values) object.Set(key, value);
    return object;
}

Value TextOrNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

// Cuts towards zero first, since the format alone would round: 2.7 gives "2", and -0.4 gives "0".
std::string WholeSeconds(double seconds) {
    // Adding zero turns -0 into 0.
    return fmt::format("{:.0f}", std::trunc(seconds) + 0.0);
}

}  // namespace sdk
