/*
 * Lays out chapter maps from a small inline formation and checks them in two ways. One test
 * compares the enemies of each mission with a fixed list, and the other spoils a good map in one
 * way at a time and expects the route check to complain of just that. Both get their maps from the
 * same helper, so a change to its grid moves both.
 */
#include "pack/maps/chapter_maps.h"

#include <gmock/gmock.h>

#include <functional>

#include "pack/tables/checks/check_route.h"
#include "pack/text/yaml.h"

namespace pack {
namespace {

using namespace engine;
using namespace game;

ChapterInfo LayOut(int chapterId) {
    return LayOutChapter(chapterId, ParseYaml("[block, block, block]", "map"),
                         ParseYaml(R"({block: [".B.E.", "efgh.", "abcd."]})", "formations"));
}

TEST(ChapterMaps, MissionsHaveTheHeadCountsThatTheEnemiesAreBalancedFor) {
    std::vector<std::vector<int>> ids;
    // The map is named in the loop's init so that it outlives the loop, since the missions are
    // only borrowed from it.
    for (const ChapterInfo map = LayOut(1010); const MissionInfo& mission : map.missions) {
        ids.emplace_back();
        for (const EnemyInfo& enemy : mission.enemies) ids.back().push_back(enemy.enemyId - 10100);
    }
    EXPECT_EQ(ids, (std::vector<std::vector<int>>{{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3, 2}, {3, 3, 3, 3, 3, 3, 3, 1}}));
    // The grid has the eight places a to h, so a chapter that asks for a ninth must fail.
    EXPECT_THAT([] { LayOut(1030); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr("no place 'i'")));
}

TEST(ChapterMaps, AMapThatCouldStallABattleIsRefused) {
    Line<ChapterConfigItem> row;
    row.maxLevels = 3;
    row.endPosition = {0, 0, 280};
    // The unspoilt map has to pass, or the throws below could have another cause than the single
    // edit.
    EXPECT_NO_THROW(CheckRoute(LayOut(1001), row));

    const std::pair<const char*, std::function<void(ChapterInfo&)>> faults[] = {
        {"maxLevels", [](ChapterInfo& map) { map.missions.pop_back(); }},
        {"needs an enemy", [](ChapterInfo& map) { map.missions[1].enemies.clear(); }},
        {"last mission", [](ChapterInfo& map) { map.missions[2].hasDucker = true; }},
        {"beyond everything before", [](ChapterInfo& map) { map.missions[0].ducker.pos.z = 90; }},
        {"room for the team", [](ChapterInfo& map) { map.missions[0].enemies[0].tranInfo.pos.z = 62; }},
        {"between the flags", [](ChapterInfo& map) { map.missions[1].enemies[0].tranInfo.pos.z = 72; }},
        {"beyond the last enemy", [](ChapterInfo& map) { map.celebratePosition.z = 200; }},
        {"fly-over", [](ChapterInfo& map) { map.cameraEndPosition.z = 0; }},
    };
    for (const auto& [complaint, spoil] : faults) {
        ChapterInfo map = LayOut(1001);
        spoil(map);
        EXPECT_THAT([&] { CheckRoute(map, row); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace pack
