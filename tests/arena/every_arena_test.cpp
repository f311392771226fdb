#include <gmock/gmock.h>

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

}  // namespace
}  // namespace test
