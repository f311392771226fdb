/*
 * Puts a player with known blades and gold into the running game and gives the tests short ways to
 * act and look. Prepare fixes the data before the home screen is reached, Open and Close go
 * through the window's own buttons, and StartForge and FinishForge bound the time a blade is in
 * work. The readers fetch window, data and stage anew on each call, so Stage() and Workers() need
 * a visit that is still going on.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "config/general/global_config.h"
#include "core/windows/windows.h"
#include "drive/paths.h"
#include "forge_merge/forge/ui_forg_weapon.h"
#include "forge_merge/stage/show_weapon_entity.h"
#include "forge_merge/stage/system_entity.h"
#include "framework/windows/ui_manager.h"
#include "support/fakes/table_rows.h"
#include "support/fixtures/game_test.h"

namespace test {

// The real game with a player for whom the forge's button is there, and nothing else is due.
class ForgeTest : public GameTest {
protected:
    static constexpr const char* WINDOW = game::DefineUIName::UI_FORG_WEAPON;
    static constexpr const char* BUY = "ui_forg_weapon/**/btn_buy";

    // Ends on the home screen, with that many blades and gold for all the others.
    void Prepare(int blades, bool isGuided = false) {
        // Both loops just add, so a player who starts with more blades than asked for keeps them.
        Enter([=](game::GameDataManager& data) {
            while (data.MatchCount() < 2) data.AddMatchTime(1, false);
            while (std::ssize(data.OwnedWeapons()) < blades) data.GM_UnlockWeapon();
            data.ModifyGold(super_calculator::BigNumber(std::string(40, '9')), game::GoldSource::Default, true);
            data.SetDailyGachaTime(data.DailyGachaTotal());
            // A guided player keeps both clicks unset, and the guide's steps for the purchase and
            // the egg stay open.
            if (isGuided) return;
            data.SetBuyWeaponClicked(true);
            data.SetWeaponEggClicked(true);
        });
    }

    void Open() { driver.Run("wait 1\ntap btn_forg_weapon\nuntil ui_forg_weapon/move_parent/btn_back\nwait 2"); }
    void Close() { driver.Run("tap ui_forg_weapon/move_parent/btn_back\nuntil ui_game_start"); }

    // Buys the next blade, and waits until every worker is at it.
    void StartForge() {
        driver.Tap(BUY);
        // The blade in work is not yet owned, so with 5 owned, five workers must hammer at the
        // same moment.
        const auto allHammer = [] { return Workers(game::EPlayerShowState::ShowForge) == Blades(); };
        EXPECT_TRUE(driver.WaitFor(allHammer, 18)) << "blade " << Data().ForgingWeaponId();
    }

    // Nothing but the clock is changed; what follows from it is left to the game.
    static void FinishForge() { Data().SetForgingWeaponRemainTime(0); }

    // Before the window opens.
    static void SetTuning(int id, const std::string& text) {
        EditRows(game::Global::ConfigManager()->GlobalConfig(), [&](game::GlobalConfigItem& row) {
            if (row.id == id) row.text = text;
        });
    }

    static game::UIForgWeapon& Window() {
        return *game::Global::UIManager()->GetUIBaseWindow<game::UIForgWeapon>(WINDOW);
    }
    static const game::SystemEntity& Stage() { return *game::Global::MatchManager()->Stage(); }
    static int Blades() { return static_cast<int>(Data().OwnedWeapons().size()); }
    static int Workers() { return static_cast<int>(Stage().allPlayerEntities.size()); }

    // Equal to Workers() exactly when everyone on the stage is in that state.
    static int Workers(game::EPlayerShowState state) {
        const auto isIn = [state](const auto& worker) { return worker->state.curState == state; };
        return static_cast<int>(std::ranges::count_if(Stage().allPlayerEntities, isIn));
    }
};

}  // namespace test
