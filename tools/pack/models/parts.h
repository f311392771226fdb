#pragma once

#include "engine/base/value.h"
#include "pack/models/solid.h"

namespace pack {

// Makes, paints, places and copies a list of parts as docs/models.md describes them.
Solid BuildParts(const engine::Value& parts);

}  // namespace pack
