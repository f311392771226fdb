/*
 * Turns text rows of the global config into speed-up tables, egg data and ranges. Each reader
 * splits its text and has ParseNumbers check the fields. An entry that fails is logged and left
 * out, so one bad entry does not cost the rest of its table.
 */
#include "forge_merge/shared/stage_tuning.h"

#include <cmath>

#include "config/config_manager.h"
#include "config/general/global_config.h"
#include "core/global.h"
#include "engine/base/strings.h"
#include "framework/logger.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr size_t FORGE_SPEED_UP_FIELDS = 5;
constexpr size_t BOARD_SPEED_UP_FIELDS = 6;

std::string TextOf(int row) {
    return Global::ConfigManager()->GlobalConfig().GetTextValue(row);
}

// Empty unless there are just `count` of them and none is negative.
std::vector<float> ParseNumbers(std::string_view text, char separator, size_t count) {
    std::vector<float> numbers;
    for (const std::string_view field : Split(text, separator)) {
        const std::optional<float> number = ParseFloat(field);
        // One bad field rejects the whole entry. The check for finite values also keeps infinity
        // and NaN away from the later conversions to int.
        if (!number || !std::isfinite(*number) || *number < 0) return {};
        numbers.push_back(*number);
    }
    // With a count of 3, "1:20:30" passes, while "1:20" and "1:20:30:4" come back empty.
    return numbers.size() == count ? numbers : std::vector<float>();
}

void LogSkipped(int row, std::string_view entry) {
    // An empty entry is passed over in silence, so a blank row logs nothing.
    if (!entry.empty()) CLogger::Log(ELoggerLevel::Error, "Global row {0}: skipped \"{1}\"", row, entry);
}

std::optional<SpeedUpBuffData> ParseSpeedUp(std::string_view entry, size_t fieldCount) {
    const std::vector<float> fields = ParseNumbers(entry, ':', fieldCount);
    if (fields.empty()) return std::nullopt;
    SpeedUpBuffData data{TruncateToInt(fields[0]), fields[1], fields[2], fields[3], fields[4]};
    // Only the board's entries have a sixth field. For the forge, MergeDelay keeps its default.
    if (fieldCount == BOARD_SPEED_UP_FIELDS) data.MergeDelay = fields.back();
    // At a speed of 0 nobody would ever land or get up.
    return data.MoveSpeed > 0 && data.AniSpeed > 0 ? std::optional(data) : std::nullopt;
}

}  // namespace

SpeedUpTable SpeedUpTable::OfBoard() {
    return Read(GlobalRow::MERGE_SPEED_UP_LEVELS, BOARD_SPEED_UP_FIELDS);
}

SpeedUpTable SpeedUpTable::OfForge() {
    return Read(GlobalRow::FORGE_SPEED_UP_LEVELS, FORGE_SPEED_UP_FIELDS);
}

SpeedUpTable SpeedUpTable::Read(int row, size_t fieldCount) {
    SpeedUpTable table;
    // The entries are views into this string, so it has to outlive the loop.
    const std::string text = TextOf(row);
    for (const std::string_view entry : Split(text, '_')) {
        std::optional<SpeedUpBuffData> data = ParseSpeedUp(entry, fieldCount);
        if (!data) {
            LogSkipped(row, entry);
        } else if (data->Level == 0) {
            // Level 0 is the state without a speed-up and has the front place. If it is given
            // twice, the later entry wins.
            table._levels.front() = *data;
        } else {
            // The levels close up over a skipped one.
            data->Level = table.TopLevel() + 1;
            // The written level only matters for being 0 or not. After 0 and 1, a malformed 2 is
            // skipped and the entry written as 3 becomes level 2.
            table._levels.push_back(*data);
        }
    }
    return table;
}

int SpeedUpTable::Minutes(int level) const {
    // A started minute counts as a whole one.
    return CeilToInt((*this)[level].Time / Util::SECONDS);
}

std::optional<EggData> ReadEggData(int row) {
    const std::string text = TextOf(row);
    const std::vector<float> fields = ParseNumbers(text, ':', 3);
    // The fields are the id, the stay and the cooldown, so "7:20:60" is egg 7, which stays 20 and
    // is followed by a wait of 60.
    if (!fields.empty()) return EggData{TruncateToInt(fields[0]), fields[1], fields[2]};
    LogSkipped(row, text);
    return std::nullopt;
}

std::array<float, 2> ReadRange(int row) {
    const std::string text = TextOf(row);
    const std::vector<float> bounds = ParseNumbers(text, '_', 2);
    if (!bounds.empty()) return {bounds[0], bounds[1]};
    LogSkipped(row, text);
    // A malformed range comes back as 0 to 0, and the caller gets no other sign of it.
    return {};
}

}  // namespace game
