#pragma once

namespace game {

// The states of an arena character. The stage and the gacha drive the same entity with numbers of their own.
enum class EPlayerState {
    None,
    Attack,
    Defence,
    Show,
    // Reeling from a lost clash or a barrier.
    Flick,
    // Thrown through the air by a guard, and getting up afterwards.
    Explosion,
    Dropped,
    // Both park a character.
    Nothing,
    FuckState,
    WhirlwindState,
    FlyKnifeState,
    Dead,
    Max
};

}  // namespace game
