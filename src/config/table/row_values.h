#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

// Turns the lists of a row into the values that they stand for.
namespace game {

// Zero unless there are exactly three numbers.
engine::Vec3 ExactVector(const std::vector<float>& numbers);
// The first three numbers, or `fallback` when there are fewer.
engine::Vec3 LeadingVector(const std::vector<float>& numbers, const engine::Vec3& fallback = {});
// Any one of the texts, each as likely as the next, or `fallback` when there is none.
std::string RandomText(const std::vector<std::string>& texts, std::string_view fallback = "");

}  // namespace game
