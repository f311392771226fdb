#pragma once

#include <optional>

#include "engine/base/value.h"
#include "pack/models/solid.h"

namespace pack {

// Makes the shape that a part names, and takes the keys that describe it out of the part. Nothing when it names none.
std::optional<Solid> TakeShape(engine::Value& part);

// The same parts with fewer sides and rings, for what is seen small or only as a shadow. Corners and colours stay
// where they were, so that it reads as the same shape.
engine::Value Coarsened(engine::Value parts);

// These remove the entry that they read.
float TakeFloat(engine::Value& part, std::string_view key, float fallback);
int TakeCount(engine::Value& part, std::string_view key, int fallback, int least);
bool TakeFlag(engine::Value& part, std::string_view key);

// The items of a list whose length must lie in that range.
const engine::Value::List& ItemsOf(const engine::Value& list, size_t fewest, size_t most = SIZE_MAX);

}  // namespace pack
