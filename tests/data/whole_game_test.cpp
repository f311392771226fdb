/*
 * Checks saving and loading through the game's real start instead of a bare data manager. One test
 * leaves the game by losing focus and then by stopping it, and compares what each absence saves
 * and earns. The other puts junk into each record in turn and starts again.
 */
#include <gmock/gmock.h>

#include "data/info/game_data_info.h"
#include "engine/storage/preferences.h"
#include "support/fixtures/game_test.h"

// The player data under the real start-up routine.
namespace game {
namespace {

using namespace engine;

using SavedGameTest = test::GameTest;

TEST_F(SavedGameTest, MinimisingAndClosingBothSaveAndBothEarnTheTimeAway) {
    Enter();
    const std::string before = Use<Preferences>().GetString(GameDataInfo::V4_KEY);
    Data().AddStoredRole(2);
    Engine::Current().SetFocus(false);
    // No time has passed since the change, so the loss of focus itself must have written the
    // record.
    EXPECT_NE(Use<Preferences>().GetString(GameDataInfo::V4_KEY), before);
    EXPECT_FALSE(Use<Preferences>().HasUnsavedChanges());
    driver.Clock().Advance(60);
    Engine::Current().SetFocus(true);
    EXPECT_EQ(Data().OfflinelineGoldOutputTotalTime(), 60);

    Data().CollectOfflineGold(1);
    const super_calculator::BigNumber earned = Data().Gold();
    Data().SetEnableFollowJoystick(true);
    // This time the game is stopped without losing focus first, so closing has to save the
    // joystick setting by itself.
    driver.Stop();
    driver.Clock().Advance(60);
    Enter();
    EXPECT_TRUE(Data().EnableFollowJoystick());
    EXPECT_EQ(Data().LoginTimes(), 2);
    // The home screen may have collected the pot already.
    EXPECT_TRUE(earned > 0 && Data().Gold() + Data().OfflineGold() >= earned * 2);
}

TEST_F(SavedGameTest, TheGameStartsWithJunkInAnyRecord) {
    Enter([](GameDataManager& data) { data.ModifyStar(7, StarSource::Game); });
    // V3 comes last, since junk there is the end of the profile.
    for (auto key = GameDataInfo::KEYS.rbegin(); key != GameDataInfo::KEYS.rend(); ++key) {
        driver.StartEmpty();
        Use<Preferences>().SetString(*key, "junk");
        Enter();
        // Junk in any other record must leave the 7 stars alone, while junk in V3 starts a new
        // profile with 0.
        EXPECT_EQ(Data().Star(), *key == GameDataInfo::V3_KEY ? 0 : 7) << *key;
        EXPECT_TRUE(log.Contains(fmt::format("\"{}\" cannot be read", *key)));
    }
}

}  // namespace
}  // namespace game
