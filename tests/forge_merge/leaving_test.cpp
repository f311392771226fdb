/*
 * Enters two windows that use the stage and leaves each by its back button, first with the gacha
 * due and then without. The stage must hold characters during a visit and be gone right after the
 * tap, whichever screen comes next.
 */
#include "arena/match/match_manager.h"
#include "drive/paths.h"
#include "forge_merge/stage/system_entity.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace game;

using LeavingTheStage = GameTest;

TEST_F(LeavingTheStage, LeadsToTheGachaWhenItIsDueAndOtherwiseHome) {
    Enter([](GameDataManager& data) {
        while (data.MatchCount() < 2) data.AddMatchTime(1, false);
        // These guide steps count as done, so they cannot get in the way of the taps.
        for (const int step : {DefineGuideStep::GS_UNLOCK_SKIN_SELECT, DefineGuideStep::GS_WEAPON_SELECT,
                               DefineGuideStep::GS_WEAPON_BUY}) {
            data.SetStepDone(step);
        }
    });
    for (const char* window : {"unlock_skin", "forg_weapon"}) {
        // The second visit also shows that the stage works after the gacha has had the camera.
        for (const bool isDue : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, the gacha {}", window, isDue ? "due" : "just refused"));
            driver.Run(fmt::format("wait 1\ntap btn_{0}\nuntil ui_{0}/move_parent/btn_back 2\nwait 2", window));
            EXPECT_FALSE(Global::MatchManager()->Stage()->allPlayerEntities.empty());
            // Made due during the visit, so the gacha belongs to the way out and not to the way
            // in.
            if (isDue) Data().CleanGachaCD();
            driver.Tap(fmt::format("ui_{}/move_parent/btn_back", window));
            EXPECT_EQ(Global::MatchManager()->Stage(), nullptr);
            // Closing the gacha is the refusal that the second round builds on.
            if (isDue) driver.Run("until gacha_panel/btn_close 10\nwait 1\ntap gacha_panel/btn_close");
            driver.Until("ui_game_start/bottom_panel_2/btn_start", 2);
            EXPECT_EQ(drive::FindVisible("ui_game_gacha"), nullptr);
        }
    }
}

}  // namespace
}  // namespace test
