/*
 * Turns a text from the global table into earnings steps, all or nothing: one bad entry discards
 * those already parsed.
 */
#include "data/output_steps.h"

#include <cmath>
#include <optional>

#include "config/general/global_config.h"
#include "data/neighbours.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace game {

using namespace data;
using namespace engine;

namespace {

std::optional<OutputRangeData> ParseStep(std::string_view entry) {
    const std::vector<std::string_view> halves = Split(entry, ':');
    if (halves.size() != 2) return std::nullopt;
    const std::optional<int> time = ParseInt(halves[0]);
    const std::optional<float> percent = ParseFloat(halves[1]);
    if (!time || !percent || !std::isfinite(*percent)) return std::nullopt;
    return OutputRangeData{*time, *percent};
}

}  // namespace

std::vector<OutputRangeData> ReadOutputSteps(int globalRow) {
    // The entries are views into this text, so it must outlive the loop.
    const std::string text = Tables().GlobalConfig().GetTextValue(globalRow);
    std::vector<OutputRangeData> steps;
    for (const std::string_view entry : Split(text, '_')) {
        const std::optional<OutputRangeData> step = ParseStep(entry);
        // The first time is compared with 0 and later ones with the step before; equal times pass.
        // "0:1_60:2" gives two steps, "60:1_30:2" none.
        if (!step || step->Time < (steps.empty() ? 0 : steps.back().Time)) {
            LogError("Global row {} is not an earnings table: \"{}\"", globalRow, text);
            return {};
        }
        steps.push_back(*step);
    }
    return steps;
}

}  // namespace game
