#pragma once

namespace game {

// What a team member or a monster is doing.
enum class EBattlePlayerState {
    None,
    Idle,
    Attack,
    Dash,  // the captain's leap at his target
    Retreat,
    Move,        // the walk to a flag
    FindTarget,  // the run at an enemy, which BattleAIManager steers
    Fly,         // the fall at the start of the battle
    FlyRecover,  // the landing
    Celebrate,
    Dead,
    Max
};

// The round of a skill giver.
enum class EBattleDuckerState { None, Idle, Show, Keep, Leave, Hidden, Max };

}  // namespace game
