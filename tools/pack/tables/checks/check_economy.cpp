/*
 * Checks the tables that set prices, income and pace: the levels and stages of merging, the levels
 * of the forge and the first rows that a profile needs. The merge tables must have one row for
 * each character with onSell 1 and the forge one for each blade with onSell 1, so adding either
 * means adding rows here. Several checks carry a value from row to row, because a stage or board
 * must not shrink as the player moves on. ExpectAmount is shared with the checks of other tables.
 */
#include <fmt/core.h>

#include <set>

#include "engine/base/strings.h"
#include "pack/tables/checks/checks.h"

using namespace game;

namespace pack {

namespace {

// From this stage on the newest character can be swapped for another.
constexpr int FIRST_STAGE_WITH_SWAP = 9;
// The tutorial shows the speed-up and the egg while the first blade is forged, which takes it this many seconds.
constexpr int FORGE_TUTORIAL_TIME = 10;

void ExpectOneRowEach(const SheetIndex& sheet, int rows, int wanted, std::string_view ofWhat) {
    // Keys that run from 1 together with the right count leave neither a gap nor a row too many:
    // for 20 characters the keys are 1 to 20.
    sheet.ExpectKeysCountFrom(1);
    sheet.Expect(rows == wanted, fmt::format("there are {} rows for {} {}", rows, wanted, ofWhat));
}

void CheckMergeLevels(const TableSet& tables) {
    const auto& levels = tables.mergeLevels;
    ExpectOneRowEach(levels, levels.Count(), CountMergeCharacters(tables), "characters with onSell 1");
    for (const auto& row : levels) {
        ExpectAmount(row, "goldOutput", row.goldOutput);
        ExpectAmount(row, "mergeGoldOutput", row.mergeGoldOutput);
        ExpectAmount(row, "buyPrice", row.buyPrice);
        row.Expect(row.autoDropDelay > 0, "autoDropDelay must be above 0");
        // Exactly 1 is allowed.
        row.Expect(row.buyFlatParam >= 1, "a buyFlatParam below 1 would make characters cheaper and cheaper");
    }
}

void CheckMergeStages(const TableSet& tables) {
    const auto& stages = tables.mergeStages;
    ExpectOneRowEach(stages, stages.Count(), CountMergeCharacters(tables), "characters with onSell 1");
    // Holds the posNum of the row before. Starting at 2 gives the first row its lower limit.
    for (int slots = 2; const auto& row : stages) {
        ExpectAmount(row, "incomeAddParam", row.incomeAddParam);
        row.Expect(row.posNum >= slots, "posNum is at least 2 and never falls, or characters would be lost");
        // At stage 5 there are five kinds, so five characters can all differ and none would merge.
        // With a sixth place two of them must be alike, so posNum has to be at least 6.
        row.Expect(row.posNum > row.id, "posNum must exceed id, or a board with one of each kind is stuck for good");
        slots = row.posNum;
        row.Expect(InRange(row.buyLimit, 1, row.id), "buyLimit must be a level that is unlocked by this stage");
        row.Expect(row.videoDropNum > 0, "videoDropNum must be above 0");
        row.Expect(IsRange(row.videoDropRange), "videoDropRange is lowest|highest");

        // A swap does not rewrite the drops that are queued, so none may be of the level that can be swapped.
        const int highestDrop = row.id >= FIRST_STAGE_WITH_SWAP ? row.id - 1 : row.id;
        // Reads both ends of videoDropRange, so it depends on the pair asked for above. Stages 8
        // and 9 both allow 8 at most, since from stage 9 on the newest level is left out.
        for (const int level : {row.autoDropLimit, row.videoDropRange[0], row.videoDropRange[1]}) {
            row.Expect(InRange(level, 1, highestDrop),
                       fmt::format("autoDropLimit and videoDropRange must lie between 1 and {}", highestDrop));
        }
    }
}

void CheckForgeLevel(const Line<WeaponForgeConfigItem>& row, const std::set<int>& groups) {
    ExpectAmount(row, "price", row.price);
    ExpectAmount(row, "incomeAddParam", row.incomeAddParam);
    ExpectAmount(row, "offlineOutput", row.offlineOutput);
    row.Expect(row.time > 0 && row.workerRatio > 0, "time and workerRatio must be above 0");
    // Row 2 belongs to the first forging, as the first blade is there from the start. A time of
    // exactly 10 is still too short.
    row.Expect(row.id != 2 || row.time > FORGE_TUTORIAL_TIME, "the first forging must outlast its tutorial");
    for (const int weight : row.randomPriority) row.Expect(weight >= 0, "a weight cannot be negative");
    for (const int group : groups) {
        // The group is the position in randomPriority, and a list that is too short counts as
        // weight 0. With 5|0|3 group 1 fails for its 0 and group 3 for lying past the end.
        row.Expect(
            EntryOr(row.randomPriority, group, 0) > 0,
            fmt::format("blade group {} has no weight: the forge would stop for good with only that left", group));
    }
}

void CheckForge(const TableSet& tables) {
    int blades = 0;
    std::set<int> groups;
    for (const auto& blade : tables.weapons) {
        if (blade.GetSource() != GetSource::Game) continue;
        ++blades;
        // The blade to start with counts towards the rows but adds no group, so a group that holds
        // only this blade needs no weight.
        if (blade.id != KnownRow::START_WEAPON) groups.insert(blade.randomLevelGroup);
    }

    ExpectOneRowEach(tables.forgeLevels, tables.forgeLevels.Count(), blades, "blades with onSell 1");
    for (int places = 0; const auto& row : tables.forgeLevels) {
        CheckForgeLevel(row, groups);
        // Fewer workers are fine if the id makes up for it: after id 3 with 2 workers, which makes
        // 5, id 4 may have 1 worker but not 0.
        row.Expect(row.id + row.workerNum >= places, "the stage cannot shrink, so id + workerNum never falls");
        places = row.id + row.workerNum;
    }
}

}  // namespace

// Takes the amount as text, so nothing is rounded or overflows however long the number is. 300 and
// 12.5 pass, while 1e6, -3 and 1.2.3 do not. There is no place for a minus sign, so an amount is
// never negative, though it may be 0.
void ExpectAmount(const Place& row, std::string_view column, std::string_view text) {
    const auto isDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == part.npos;
    };
    const std::vector<std::string_view> parts = engine::Split(text, '.');
    row.Expect(parts.size() <= 2 && std::ranges::all_of(parts, isDigits),
               fmt::format("{} must be an amount written out in digits, not '{}'", column, text));
}

void CheckEconomy(const TableSet& tables) {
    CheckMergeLevels(tables);
    CheckMergeStages(tables);
    CheckForge(tables);

    // Every profile starts at level 0.
    tables.levels.Require(0);
    tables.summedLevels.Require(0);
    for (const auto& row : tables.summedLevels) RequireText(tables, row.danId, 0, row);
}

}  // namespace pack
