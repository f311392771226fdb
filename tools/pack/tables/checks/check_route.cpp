/*
 * Tests a chapter's map in two ways. CheckRoute follows the missions along z and asks that flags,
 * enemies, skill givers and the celebration come in that order; CheckMission is its single step,
 * taking the z reached so far and returning the new one. CheckFooting instead asks the scene's
 * navigation mesh for a route from the origin to each point that PlacesToStand collects.
 */
#include "pack/tables/checks/check_route.h"

#include <fmt/core.h>

#include "config/chapter/chapter_info.h"
#include "config/constants/define_constant.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_mesh.h"

using namespace engine;
using namespace game;

namespace pack {

namespace {

// Where the battle puts the team: round the origin, and this far short of a skill giver and of the celebration.
constexpr float DROP_RADIUS = 15;
// Distances back along z. The team's is the larger, so it stops behind the captain: a giver at z
// 50 has the captain at 46 and the team at 43.
constexpr float CAPTAIN_SHORT_OF_GIVER = 4;
constexpr float TEAM_SHORT_OF_GIVER = 7;
constexpr float CAPTAIN_SHORT_OF_CELEBRATION = 20;
constexpr float TEAM_SHORT_OF_CELEBRATION = 23;

// Should divide 360 evenly to space the samples equally; 15 gives 24 of them.
constexpr int DEGREES_BETWEEN_DROP_SAMPLES = 15;
constexpr float NEAR_ENOUGH = 0.1f;

bool IsAt(const Vec3& a, const Vec3& b) {
    return glm::distance(OnPlan(a), OnPlan(b)) < NEAR_ENOUGH;
}

// Takes the z that the team has come to before the mission, and gives the one after it.
float CheckMission(const MissionInfo& mission, float reached, const Place& row) {
    // Either flag may be the one in front, so they are sorted into a lower and an upper bound. The
    // pair refers to fields of the mission, which outlives it.
    const auto [rearFlag, frontFlag] = std::minmax(mission.playerPosition.z, mission.captainPosition.z);
    row.Expect(rearFlag > reached, "a mission's flags must lie beyond everything before it");
    row.Expect(mission.startPosition.z <= rearFlag && frontFlag < mission.endPosition.z,
               "a mission's flags must lie between its start and its end");
    row.Expect(!mission.enemies.empty(), "a mission needs an enemy");

    // Enemies need not be listed in order of z, so the largest value is kept.
    float furthest = frontFlag;
    for (const EnemyInfo& enemy : mission.enemies) {
        const float z = enemy.tranInfo.pos.z;
        row.Expect(z > frontFlag && z < mission.endPosition.z, "enemies must stand between the flags and the end");
        furthest = std::max(furthest, z);
    }
    if (!mission.hasDucker) return furthest;
    // With the last enemy at z 40, the giver must stand beyond 47, so that the team's stopping
    // place is past that enemy.
    row.Expect(mission.ducker.pos.x == 0 && mission.ducker.pos.z - TEAM_SHORT_OF_GIVER > furthest,
               "a skill giver must stand in the middle of the road, with room for the team beyond the enemies");
    // The giver is now the furthest thing on the road, and the next mission's flags must lie
    // beyond it.
    return mission.ducker.pos.z;
}

std::vector<Vec3> PlacesToStand(const ChapterInfo& map) {
    std::vector<Vec3> places{map.captainBornPosition, map.celebratePosition - FORWARD * CAPTAIN_SHORT_OF_CELEBRATION,
                             map.celebratePosition - FORWARD * TEAM_SHORT_OF_CELEBRATION};
    for (int yaw = 0; yaw < 360; yaw += DEGREES_BETWEEN_DROP_SAMPLES) {
        places.push_back(Rotate(Euler(0, static_cast<float>(yaw), 0), FORWARD) * DROP_RADIUS);
    }
    for (const MissionInfo& mission : map.missions) {
        places.insert(places.end(), {mission.startPosition, mission.captainPosition, mission.playerPosition});
        for (const EnemyInfo& enemy : mission.enemies) places.push_back(enemy.tranInfo.pos);
        if (!mission.hasDucker) continue;
        for (const float gap : {CAPTAIN_SHORT_OF_GIVER, TEAM_SHORT_OF_GIVER}) {
            places.push_back(mission.ducker.pos - FORWARD * gap);
        }
    }
    return places;
}

}  // namespace

void CheckRoute(const ChapterInfo& map, const Line<ChapterConfigItem>& row) {
    row.Expect(!map.missions.empty() && std::ssize(map.missions) == row.maxLevels,
               fmt::format("maxLevels must be {}, the number of missions in the map", map.missions.size()));
    // Comes after the test for missions, as back() needs at least one.
    row.Expect(!map.missions.back().hasDucker, "the last mission has no skill giver");

    // The road starts at the origin, so the flags of the first mission must have a z above 0. The
    // missions have to be taken in the map's order, because each result is the lower limit for the
    // next.
    float reached = 0;
    for (const MissionInfo& mission : map.missions) reached = CheckMission(mission, reached, row);
    row.Expect(map.celebratePosition.z - TEAM_SHORT_OF_CELEBRATION > reached,
               "the celebration must lie beyond the last enemy");
    row.Expect(IsAt(row.BuildEndPosition(), map.celebratePosition),
               fmt::format("endPosition must be 0|0|{}, where the team celebrates", map.celebratePosition.z));
    row.Expect(IsAt(map.cameraEndPosition, map.captainBornPosition + DefineConstant::BATTLE_CAMERA_BATTTLE_OFFSET),
               "the fly-over must end where the camera takes up the captain");
}

void CheckFooting(const ChapterInfo& map, NavigationMesh& floor, const Place& row) {
    for (const Vec3& place : PlacesToStand(map)) {
        // A route can end short of its target, so finding one is not enough: its last corner must
        // also lie within 0.1 of the place.
        const auto route = floor.FindRoute({}, OnPlan(place));
        row.Expect(place.y == 0 && route && glm::distance(route->corners.back(), OnPlan(place)) < NEAR_ENOUGH,
                   fmt::format("the scene's floor does not reach x {:.1f}, z {:.1f}", place.x, place.z));
    }
}

}  // namespace pack
