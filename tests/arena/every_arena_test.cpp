#include <gmock/gmock.h>

#include <algorithm>

#include "arena/arena_fixture.h"
#include "config/arena/scene_unlock_config.h"
#include "config/constants/define_analysis_event_id.h"
#include "drive/bots/arena_bot.h"
#include "support/fakes/analytics_recorder.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// The cards of the scene selection, but for the last, which only promises more.
constexpr int ARENA_COUNT = 12;

// The bot plays an arena, by its card and a seed, from the countdown until it is home again.
class EveryArena : public ArenaTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    EveryArena() { driver.options.seed = std::get<1>(GetParam()); }
};

TEST_P(EveryArena, EndsWithOneResultAndNoError) {
    ASSERT_EQ(Tables().SceneUnlockConfig().GetTotalCnt(), ARENA_COUNT + 1);
    const int sceneId = Tables().SceneUnlockConfig().GetItem(std::get<0>(GetParam()))->sceneId;
    const auto analytics = AnalyticsRecorder::Install();

    driver.Run(fmt::format("arena {}", sceneId));
    ASSERT_TRUE(drive::ArenaBot(driver).Play());
    // The arena runs on behind the result, which is when a second one could come.
    driver.Wait(5);
    // The first is sent when the match is recorded, and the second when the result is shown.
    for (const char* event : {DefineAnalysisEventId::PLAYER_GAME_TIME, DefineAnalysisEventId::MATCH_DATA}) {
        EXPECT_THAT(analytics->events, testing::Contains(testing::StartsWith(event)).Times(1));
    }
    EXPECT_GT(Match().Runtime().entityId, Match().itemEntities.size() + Match().TotalPlayerCount())
        << "nothing was cut";

    driver.Tap("ui_game_over/root/btn_normal_gold");
    driver.Until("ui_game_start", 5);
    // Long enough for the stars to be counted up, and for whatever pop-up they bring.
    driver.Wait(5);
    EXPECT_FALSE(Match().IsStart());
    EXPECT_FALSE(Self().IsDead());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OneSeed, EveryArena, testing::Combine(testing::Range(0, ARENA_COUNT), testing::Values(1)));
INSTANTIATE_TEST_SUITE_P(LongManySeeds, EveryArena,
                         testing::Combine(testing::Range(0, ARENA_COUNT), testing::Range(2, 6)));

// Matches on the first arena, one seed after another in one run, in which every fighter has twins from the countdown to
// the end. Each tick ends with every one of them and every copy on the map as it is then, but for those that the
// closing edge has just left outside, who die.
using LongTwinsMatches = ArenaTest;

TEST_F(LongTwinsMatches, EndEveryTickWithOwnersAndCopiesOnTheMap) {
    constexpr int SEEDS = 5;
    constexpr int TWINS = 8;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        driver.options.seed = seed;
        Enter();
        driver.Run(fmt::format("arena {}", MEADOW));
        for (const auto& player : Match().allMatchMainPlayers) player->AddBuffs(TWINS);
        driver.Tick();
        for (const auto& player : Match().allMatchMainPlayers) player->GetBuff(TWINS)->remainTime = INFINITY;
        int ticksOffMap = 0;
        float farthest = 0;
        driver.afterTick = [&] {
            const MatchEntity& match = Match();
            bool isOffMap = false;
            for (const auto& player : match.alivePlayerEntities) {
                const bool hasCopies = std::ranges::any_of(player->harmonic.harmonics,
                                                           [&](uint64_t id) { return match.GetAlivePlayer(id); });
                if (player->WillDead() || !(player->IsHarmonic() || hasCopies)) continue;
                Vec3 onMap = player->Position();
                if (!match.MakeSureInSide(onMap)) continue;
                isOffMap = true;
                farthest = std::max(farthest, glm::distance(onMap, player->Position()));
            }
            ticksOffMap += isOffMap;
        };
        const bool isOver = drive::ArenaBot(driver).Play();
        driver.afterTick = {};
        ASSERT_TRUE(isOver);
        EXPECT_EQ(ticksOffMap, 0) << "as far as " << farthest << " beyond the edge";
    }
}

}  // namespace
}  // namespace test
