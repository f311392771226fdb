#pragma once

#include <optional>
#include <string>

#include "engine/base/value.h"
#include "platform/analytics/event_types.h"

// How analytics records and counter files write their fields.
namespace sdk {

// An object with the same entries in the same order.
engine::Value ToObject(const EventValues& values);
engine::Value TextOrNull(const std::optional<std::string>& text);
// Without the fraction.
std::string WholeSeconds(double seconds);

}  // namespace sdk
