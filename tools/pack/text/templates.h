#pragma once

#include <functional>
#include <string>

#include "engine/base/value.h"

namespace pack {

// Expands the constants, templates and repeats that keep content short; docs/content.md describes them. `read` gives
// the parsed text of a file that the document imports.
engine::Value ExpandTemplates(engine::Value document,
                              const std::function<engine::Value(const engine::Value& fileName)>& read);

}  // namespace pack
