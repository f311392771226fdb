#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace engine {

constexpr int MAX_JSON_DEPTH = 64;

// Members keep their order, and of two with the same name the later value holds. A whole number is exact if it fits 64
// signed bits. Throws FormatError for text that is not JSON or nests deeper than MAX_JSON_DEPTH.
Value ParseJson(std::string_view text);
// Whether the whole text is one JSON value, nested to any depth. Nothing is built.
bool IsJson(std::string_view text);

// Without white space, members in order. Only quotes, backslashes and control characters are escaped; malformed UTF-8
// becomes U+FFFD, and a number that is not finite null. Throws FormatError for a blob, an asset or an object.
std::string ToJson(const Value& value);

}  // namespace engine
