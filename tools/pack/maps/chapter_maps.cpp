/*
 * Lays out each chapter of a YAML recipe as a straight road along z and writes it as a binary map.
 * LayOutChapter sets the chapter's own points, then goes through the missions in order: MarkOut
 * places a mission's points and Muster its enemies. One random source, seeded with the chapter's
 * id, runs through all the missions, so the same recipe gives the same map. Adding, removing or
 * reordering a draw changes the enemies that come after it.
 */
#include "pack/maps/chapter_maps.h"

#include <fmt/core.h>

#include "config/constants/define_constant.h"
#include "config/fighters/attribute_config.h"
#include "engine/base/random_source.h"
#include "pack/packer.h"

namespace pack {

using namespace engine;
using namespace game;

namespace {

constexpr std::string_view RECIPES = "maps/chapters.yaml";

// Along the road, from a mission's start.
constexpr float CAPTAIN_BORN = 12;
constexpr float TEAM_FLAG = 15;
constexpr float CAPTAIN_FLAG = 19;
constexpr float FRONT_RANK = 36;
constexpr float SKILL_GIVER = 66;
constexpr float MISSION_LENGTH = 70;

// The fly-over starts where the camera stands for the celebration.
constexpr float CELEBRATION_SHORT_OF_END = 20;

// The side of a formation's cell, and how far an enemy may stand and look askew.
constexpr float CELL = 4;
constexpr float STRAY = 0.3f;
constexpr float GLANCE = 14;
constexpr char ELITE_MARK = 'E';
constexpr char BOSS_MARK = 'B';

// The head counts that the enemies' rows are balanced for.
constexpr int FEWEST_ENEMIES = 4;
constexpr int CHAPTERS_PER_EXTRA_ENEMY = 10;
// An enemy's row id is the chapter's id times this, plus its type, so the types must stay below 10
// or they run into the next chapter's rows.
constexpr int ENEMY_ROWS_PER_CHAPTER = 10;

constexpr float FACING_THE_TEAM = 180;

Vec3 OnRoad(float z) {
    return {0, 0, z};
}

// From the middle of the front rank, which is the last line.
Vec3 PlaceOf(char mark, const Value& formation) {
    const Value::List& lines = formation.AsList();
    for (size_t line = 0; line < lines.size(); ++line) {
        const std::string& cells = lines[line].AsText();
        const size_t column = cells.find(mark);
        if (column != std::string::npos) {
            // Columns are centred on their own line, and lines count back from the last. In a
            // formation of 3 lines, a mark in the first of 5 cells on the top line gives x = (0 -
            // 2) * 4 = -8 and z = (3 - 1 - 0) * 4 = 8. Only the first cell with the mark counts.
            return CELL * Vec3(column - (cells.size() - 1) / 2.0f, 0, lines.size() - 1 - line);
        }
    }
    formation.Fail(fmt::format("the formation has no place '{}'", mark));
}

std::vector<EnemyInfo> Muster(int chapterId, int mission, bool isLast, const Value& formation, RandomSource& random) {
    // Either the formation as drawn or its mirror image. It is chosen once for the mission, so
    // that the enemies keep their places relative to each other.
    const Vec3 flip(random.Range(0, 2) == 0 ? 1 : -1, 1, 1);
    std::vector<EnemyInfo> enemies;
    const auto add = [&](EMonsterType type, char mark) {
        const Vec3 stray{random.Range(-STRAY, STRAY), 0, random.Range(-STRAY, STRAY)};
        const Vec3 place = OnRoad(mission * MISSION_LENGTH + FRONT_RANK) + PlaceOf(mark, formation) * flip + stray;
        enemies.push_back({chapterId * ENEMY_ROWS_PER_CHAPTER + static_cast<int>(type),
                           {.pos = place, .rot = Euler(0, FACING_THE_TEAM + random.Range(-GLANCE, GLANCE), 0)}});
    };
    const int chapterNumber = chapterId - DefineConstant::CHAPTER_START_ID + 1;
    // Missions count from 0 here, and the division drops the remainder. The third mission of
    // chapter number 25 gets 4 + 2 + 2 = 8 normal enemies, at the marks 'a' to 'h'. A formation
    // that lacks one of these marks makes PlaceOf fail, so a higher count needs larger formations.
    const int count = FEWEST_ENEMIES + mission + chapterNumber / CHAPTERS_PER_EXTRA_ENEMY;
    for (int i = 0; i < count; ++i) add(EMonsterType::Normal, static_cast<char>('a' + i));
    // Counting from 0, this means the second mission, the fourth and so on.
    if (mission % 2 == 1) add(EMonsterType::Elite, ELITE_MARK);
    if (isLast) add(EMonsterType::Boss, BOSS_MARK);
    return enemies;
}

// Sets the points of one mission, counted from 0. Mission 1 starts at 70, with the team's flag at
// 85, the captain's at 89 and the skill giver at 136, and ends at 140, where the next one starts.
// The last mission has no skill giver, and its `ducker` keeps its default.
MissionInfo MarkOut(int mission, bool isLast) {
    const float start = mission * MISSION_LENGTH;
    MissionInfo info{
        .startPosition = OnRoad(start),
        .endPosition = OnRoad(start + MISSION_LENGTH),
        .captainPosition = OnRoad(start + CAPTAIN_FLAG),
        .playerPosition = OnRoad(start + TEAM_FLAG),
        .cameraPosition = OnRoad(start + CAPTAIN_FLAG) + DefineConstant::BATTLE_CAMERA_BATTTLE_OFFSET,
        .hasDucker = !isLast,
    };
    if (info.hasDucker) info.ducker = {.pos = OnRoad(start + SKILL_GIVER), .rot = Euler(0, FACING_THE_TEAM, 0)};
    return info;
}

}  // namespace

ChapterInfo LayOutChapter(int chapterId, const Value& names, const Value& formations) {
    const int missions = static_cast<int>(names.AsList().size());
    // One length more than the missions take, which leaves road for the celebration. With 3
    // missions the last one ends at 210, the road ends at 280, and the camera starts from 260 plus
    // its offset.
    const float end = (missions + 1) * MISSION_LENGTH;
    ChapterInfo chapter{
        .startPosition = OnRoad(0),
        .endPosition = OnRoad(end),
        .captainBornPosition = OnRoad(CAPTAIN_BORN),
        .playerBornPosition = OnRoad(0),
        .cameraStartPosition = OnRoad(end - CELEBRATION_SHORT_OF_END) + DefineConstant::BATTLE_CAMERA_BATTTLE_OFFSET,
        .cameraEndPosition = OnRoad(CAPTAIN_BORN) + DefineConstant::BATTLE_CAMERA_BATTTLE_OFFSET,
        .celebratePosition = OnRoad(end),
    };
    RandomSource random(static_cast<uint64_t>(chapterId));
    for (int i = 0; i < missions; ++i) {
        const Value& name = names.AsList()[i];
        const Value* formation = formations.Find(name.AsText());
        if (!formation) name.Fail(fmt::format("there is no formation '{}'", name.AsText()));
        const bool isLast = i == missions - 1;
        chapter.missions.push_back(MarkOut(i, isLast));
        // The missions must be mustered in order, as each goes on with the random numbers where
        // the one before stopped.
        chapter.missions.back().enemies = Muster(chapterId, i, isLast, *formation, random);
    }
    return chapter;
}

void PackChapterMaps(Packer& packer) {
    const Value document = packer.LoadYaml(RECIPES);
    document.AllowOnly({"formations", "chapters"});
    for (const Value& recipe : document["chapters"].AsList()) {
        recipe.AllowOnly({"id", "missions"});
        const int id = recipe["id"].AsInt();
        BinaryWriter writer;
        LayOutChapter(id, recipe["missions"], document["formations"]).Write(writer);
        packer.WriteData(fmt::format("data/maps/chapter_{}.bytes", id), writer.Take(), recipe.GetOrigin());
    }
}

}  // namespace pack
