/*
 * Checks the arena tables row by row and against one another, with the rules for each row held in
 * Expect and the links between tables in Require. CheckArena looks at the tuning rows first,
 * because the robots are then measured against one of them. The scene check runs twice, once for
 * each of two tables that must hold the same ids. The remaining checks only read the tables and do
 * not depend on each other's order.
 */
#include <fmt/core.h>

#include <set>

#include "pack/tables/checks/checks.h"

using namespace game;

namespace pack {

namespace {

constexpr int MOST_AGGRESSION = 10;
constexpr int MOST_STARS = 5;
// The strip that announces a shrink shows for this many seconds.
constexpr float SHRINK_WARNING_TIME = 6;

void CheckTuning(const Line<BattleConfigItem>& row) {
    row.Expect(row.matchTime > 0, "matchTime must be above 0");
    row.Expect(row.weaponBaseLength > 0 && row.weaponMaxRenderLength > row.weaponBaseLength,
               "weaponBaseLength must lie between 0 and weaponMaxRenderLength");
    row.Expect(row.weaponMaxRenderRate > 1,
               "weaponMaxRenderRate must be above 1, or a blade would not be seen to grow");
    row.Expect(row.explosionSpeedA > row.explosionSpeedB, "explosionSpeedA must be above explosionSpeedB");
    row.Expect(InRange(row.robotDefaultAttackArg, 0, MOST_AGGRESSION), "robotDefaultAttackArg is 0 to 10");
}

void CheckRobot(const Line<RobotConfigItem>& row, const BattleConfigItem& tuning) {
    row.Expect(InRange(row.attackArg, 0, MOST_AGGRESSION), "attackArg is 0 to 10");
    row.Expect(InRange(row.awayMapValue, 0, 100), "awayMapValue is 0 to 100");
    row.Expect(IsRange(row.addWeaponLengthRange), "addWeaponLengthRange is lowest|highest");
    // This range may be left out, in contrast to addWeaponLengthRange, which must always be given.
    row.Expect(row.attackPlayerMoveAngles.empty() || IsRange(row.attackPlayerMoveAngles),
               "attackPlayerMoveAngles is lowest|highest");
    // The first two limits are ceilings and the third is a floor, which is why its comparison is
    // turned round. With an attackValueLimit of 10, a robot may start at 10 but not at 12.
    row.Expect(row.attackValue <= tuning.attackValueLimit && row.attackCheckTime <= tuning.attackCheckTimeLimit &&
                   row.attackTargetCheckTime >= tuning.attackTargetCheckTimeLimit,
               "this robot starts beyond a limit of the battle table, so toughening would weaken it");
}

void CheckItems(const TableSet& tables) {
    // Filled in the first pass and compared in the second, because a box may stand in the table
    // before the item whose model it shares.
    std::set<int> cuttableModels;
    for (const auto& row : tables.items) {
        row.Expect(IsOneOf(row.itemType, EItemType::Normal, EItemType::Box), "itemType is 1 to 4");
        row.Expect(row.hpRange.empty() || IsRange(row.hpRange), "hpRange is lowest|highest");
        row.Expect(row.Type() != EItemType::Box || !row.buffs.empty(), "a box needs a buff");
        for (const int buff : row.buffs) tables.buffs.Require(buff, row);
        const auto& model = tables.models.Require(row.modelId, row);
        model.Expect(!model.texturePath.empty(), "an item appears only once its texture is there, so it needs one");

        // What follows applies only to items that can be cut, so a rule for all items belongs
        // above this line.
        if (row.Type() != EItemType::Normal) continue;
        row.Expect(row.pp > 0 && row.baseMass > 0, "pp and baseMass must be above 0");
        // Exactly 0.5 is refused as well, since each part of an even cut is just half of the item.
        row.Expect(row.disappearPercent < 0.5f, "with a disappearPercent of 0.5 not even a half would stay");
        cuttableModels.insert(row.modelId);
    }
    for (const auto& row : tables.items) {
        row.Expect(row.Type() != EItemType::Box || !cuttableModels.contains(row.modelId),
                   "a box cannot share its model with an item that is cut, as their views share a pool");
    }
    RequireBox(tables, KnownRow::GACHA_BOX_ITEM, tables.items);
}

void CheckArenaScene(const TableSet& tables, const Line<SceneConfigItem>& row) {
    row.Expect(IsOneOf(row.battleMode, EBattleType::Normal, EBattleType::EatChicken), "battleMode is 0 or 1");
    row.Expect(row.gameMapWidth > 0 && row.gameMapHeight > 0, "an arena needs a size");
    for (const int box : row.boxes) RequireBox(tables, box, row);

    // Without slices the arena does not shrink, so its shrink values are not looked at. Rules for
    // every arena belong above this line.
    if (row.sliceCount == 0) return;
    // A scaleTime of exactly 6 fails too, as the warning would fill all of it.
    row.Expect(row.scaleTime > SHRINK_WARNING_TIME, "scaleTime must leave room for the six seconds of warning");
    const float firstShrink = row.GetScaleLengthByIndex(0);
    // For an arena of 40 by 30, the first length must lie above 0 and below 30.
    row.Expect(firstShrink > 0 && firstShrink < std::min(row.gameMapWidth, row.gameMapHeight),
               "the first of scaleLengths must be above 0 and below both half sizes");
}

void CheckScenes(const TableSet& tables, const Sheet<SceneConfigItem>& scenes) {
    for (const int id : {KnownRow::FALLBACK_ARENA_SCENE, KnownRow::STAGE_SCENE, KnownRow::GACHA_SCENE})
        scenes.Require(id);
    for (const auto& row : scenes) {
        // Either table can stand in for the other.
        tables.scenes.Require(row.id, row);
        tables.compareScenes.Require(row.id, row);
        tables.models.Require(row.modelId, row);
        row.Expect(!row.dataPath.empty(), "a scene needs a dataPath");
        // Scenes that are not arenas need no size, battle mode or boxes.
        if (IsArena(row.id)) CheckArenaScene(tables, row);
    }
}

void CheckSceneCards(const TableSet& tables) {
    tables.sceneCards.ExpectKeysCountFrom(0);
    const Line<SceneUnlockConfigItem>* previous = nullptr;
    for (const auto& row : tables.sceneCards) {
        for (const int text : {row.title, row.desc, row.buffdescr}) RequireText(tables, text, 0, row);
        row.Expect(!row.mainTex.empty(), "a card needs a picture");
        // The first card must cost exactly 0, so it cannot be one marked as COMING_SOON either.
        row.Expect(previous || row.unlockScore == 0, "the first arena must be free");
        if (row.unlockScore != row.COMING_SOON) {
            tables.scenes.Require(row.sceneId, row);
            row.Expect(IsArena(row.sceneId), "this scene is not an arena");
            // Scores of 0, 100, 100 and -1 pass, as equal neighbours are allowed. In 0, -1, 100
            // the last card fails, because the -1 before it lies below 0.
            row.Expect(!previous || InRange(previous->unlockScore, 0, row.unlockScore),
                       "unlockScore never falls, and the cards with -1 come last");
        }
        // Set for a COMING_SOON card too; otherwise an arena listed after one would go unnoticed.
        previous = &row;
    }
}

void CheckResults(const TableSet& tables) {
    tables.killScores.Require(KnownRow::FALLBACK_STAR_SCORE);
    tables.rankScores.Require(KnownRow::FALLBACK_STAR_SCORE);
    for (const auto& row : tables.rankScores) row.Expect(row.id != 0, "ranks count from 1");
    for (const auto& row : tables.dans) row.Expect(row.scoreMin <= row.scoreMax, "scoreMin is above scoreMax");

    for (const auto& row : tables.comments) {
        row.Expect(!row.comments.empty(), "a range needs at least one comment");
        for (const int text : row.comments) RequireText(tables, text, 0, row);
    }
    // Both ends count, so six values need a comment. Ranges may overlap but must leave no gap: 0
    // to 2 and 4 to 5 would miss 3 stars.
    for (int stars = 0; stars <= MOST_STARS; ++stars) {
        const auto covers = [&](const CommentConfigItem& row) { return InRange(stars, row.scoreMin, row.scoreMax); };
        // The whole table is held to this and not a row, since a gap belongs to no single row.
        tables.comments.Expect(std::ranges::any_of(tables.comments, covers),
                               fmt::format("there is no comment for {} stars", stars));
    }
}

}  // namespace

void CheckArena(const TableSet& tables) {
    std::ranges::for_each(tables.arenaTunings, CheckTuning);
    // Every tuning row was checked above, but the robots are compared with this one alone, so it
    // must exist.
    const BattleConfigItem& tuning = tables.arenaTunings.Require(KnownRow::ARENA_TUNING);
    // The ladder is climbed by adding the winning streak to the id.
    tables.robots.ExpectKeysCountFrom(1);
    for (const auto& row : tables.robots) CheckRobot(row, tuning);

    CheckItems(tables);
    CheckScenes(tables, tables.scenes);
    CheckScenes(tables, tables.compareScenes);
    CheckSceneCards(tables);
    CheckResults(tables);
}

}  // namespace pack
