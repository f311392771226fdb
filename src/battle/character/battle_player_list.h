#pragma once

#include <memory>
#include <vector>

namespace game {

// Gives a list of players whose ownership is shared among its holders.
class BattlePlayerEntity;

using BattlePlayerList = std::vector<std::shared_ptr<BattlePlayerEntity>>;

}  // namespace game
