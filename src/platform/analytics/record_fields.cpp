#include "platform/analytics/record_fields.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/net/crypto.h"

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

std::string WholeSeconds(double seconds) {
    // Adding zero turns -0 into 0.
    return fmt::format("{:.0f}", std::trunc(seconds) + 0.0);
}

std::string NewGuid() {
    Bytes bytes = SecureRandomBytes(16);
    // The version and variant bits that mark a GUID as random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return ToHex(bytes);
}

}  // namespace sdk
