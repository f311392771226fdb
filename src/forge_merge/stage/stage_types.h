#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The states of a character on the stage.
enum class EPlayerShowState {
    None,
    ShowMove,
    ShowForge,
    ShowIdle,
    // A worker falls in and gets up.
    ForgeFly,
    ForgeRecover,
    ShowDisappear,
    // A character of the board falls in and gets up.
    MergeEnter,
    MergeEnterRecover,
    // The result of a merge flies from the centre to its slot and gets up.
    MergeFly,
    MergeFlyRecover,
    Max
};

// The states of the blade on the anvil.
enum class EWeaponState {
    None,
    Fly,
    Forge,
    Show,
    // Being stood on its hilt.
    ForgeTran,
    ForgeComplete,
    Max
};

// A character has landed and got up. `playerId` is its row of the character table.
using OnPlayerStandBy = std::function<void(uint64_t entityId, int playerId)>;
// A pair has met at the centre.
using OnPairMerged = std::function<void(uint64_t entityId1, uint64_t entityId2)>;

}  // namespace game
