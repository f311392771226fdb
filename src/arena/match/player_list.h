#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace game {

class PlayerEntity;

// Also the type of the "players" parameter of the player overlay.
using PlayerList = std::vector<std::shared_ptr<PlayerEntity>>;
// Runs when a character's view has arrived, which may be before the call that creates the character returns.
using OnPlayerLoaded = std::function<void(PlayerEntity&)>;

}  // namespace game
