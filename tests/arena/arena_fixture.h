#pragma once

#include <functional>
#include <vector>

#include "arena/character/player_entity.h"
#include "arena/items/item_entity.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "support/fixtures/game_test.h"

namespace test {

// The whole game with no window over its arena, which a test rebuilds as it needs it.
class ArenaTest : public GameTest {
protected:
    using EditScene = std::function<void(game::SceneConfigItem&)>;

    static constexpr int MEADOW = 1;
    static constexpr int SURVIVAL_CANYON = 5;
    static constexpr int CRATE = 1;
    static constexpr int SPEED_BOX = 171;

    void SetUp() override;

    // Builds the backdrop and waits until all of it has loaded. `edit` changes the scene's row first.
    void OpenArena(int sceneId, const std::vector<int>& boxes = {}, const EditScene& edit = {});
    // Prepares and starts a match without its windows, in which nothing happens by itself: the robots only guard.
    void StartQuietMatch(std::vector<int> extraBuffs = {});
    // A quiet match on the meadow without items or boxes, and with ground that stays.
    void StartBareMatch();
    void RemoveAllItems();
    // Loaded and free. With a body, it is shoved about as the map's items are once they have all loaded.
    game::ItemEntity& AddItem(int itemId, const engine::Vec3& pos, bool hasBody = false);
    // Takes the tick in which it dies.
    void Kill(game::PlayerEntity& victim, const game::PlayerEntity* killer = nullptr);

    static game::MatchManager& Manager() { return *game::Global::MatchManager(); }
    static game::MatchEntity& Match() { return *Manager().Match(); }
    static game::ConfigManager& Tables() { return *game::Global::ConfigManager(); }
    static game::PlayerEntity& Self();
    // In the order they were made, living or dead.
    static std::vector<game::PlayerEntity*> Robots();
    static std::vector<game::ItemEntity*> Items(game::EItemType type);
};

}  // namespace test
