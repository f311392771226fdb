#pragma once

#include <functional>

#include "data/manager/game_data_manager.h"
#include "support/engine_test.h"

namespace game {
class ConfigManager;
}

namespace test {

// Makes the tables, the platform and the player data in the running engine, where Global finds them, and ticks until
// they are ready. The clock does not move and nothing is loaded yet. The player data hears of changes of focus.
void StartDataManagers();

// The player data on the game's real tables, without the start-up routine or any window.
class GameDataTest : public EngineTest {
protected:
    // Ends the present run without warning, starts another and loads. False when there was no saved game.
    bool Launch();
    // Closes the game properly and launches it again after that long.
    bool ComeBackAfter(double seconds);
    // Puts the running game into the background for that long.
    void Away(double seconds);

    static game::GameDataManager& Data();

    // Runs in every Launch, just before the load: the place to change tables, settings or preferences.
    std::function<void(game::ConfigManager&)> beforeLoad;
};

}  // namespace test
