/*
 * Reads a row's lists by their length. Four numbers give zero in ExactVector, which wants exactly
 * three, but their first three in LeadingVector, which wants at least three.
 */
#include "config/table/row_values.h"

#include "engine/scene/random.h"

using namespace engine;

namespace game {

Vec3 ExactVector(const std::vector<float>& numbers) {
    return numbers.size() == 3 ? LeadingVector(numbers) : Vec3();
}

Vec3 LeadingVector(const std::vector<float>& numbers, const Vec3& fallback) {
    return numbers.size() >= 3 ? Vec3(numbers[0], numbers[1], numbers[2]) : fallback;
}

std::string RandomText(const std::vector<std::string>& texts, std::string_view fallback) {
    return texts.empty() ? std::string(fallback) : Random::Pick(texts);
}

}  // namespace game
