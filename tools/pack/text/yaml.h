#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace pack {

// Reads YAML into values that know their file and line. Every scalar is text. A syntax error or a repeated key
// throws FormatError.
engine::Value ParseYaml(std::string_view text, const std::string& fileName);

// `value`, made in place of `place`, with the file and line of `place` for its errors.
engine::Value At(const engine::Value& place, engine::Value value);

}  // namespace pack
