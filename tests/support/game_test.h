#pragma once

#include <functional>
#include <string_view>

#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "support/driver_test.h"

namespace test {

// The whole game, past the logo panel, with every manager at hand through Global. Set `driver.options` (language, seed,
// settings, groups) or the clock before Enter.
//
//     driver.options.groups = "BAC";
//     Enter([](game::GameDataManager& data) { data.ModifyStar(100, ""); });
class GameTest : public DriverTest {
protected:
    // The usual boxes and pace, and no interstitials.
    GameTest() { driver.options.groups = "AAC"; }

    // Starts the game, or closes it and starts it again, and ends on the home screen.
    void Enter() {
        driver.Start();
        driver.EnterGame();
    }

    // The same for a returning player: `prepare` changes the profile in a run of its own, which is then saved.
    void Enter(const std::function<void(game::GameDataManager&)>& prepare) {
        Enter();
        prepare(Data());
        Enter();
    }

    static game::GameDataManager& Data() { return *game::Global::GameDataManager(); }
    // Whether a visible control has that path.
    static bool Shows(std::string_view path) { return drive::FindVisible(path) != nullptr; }
    // Whether the button at that path takes a tap.
    static bool IsEnabled(std::string_view button) {
        return drive::Require(button).Get<engine::Button>()->IsInteractable();
    }
};

}  // namespace test
