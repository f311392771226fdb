#pragma once

#include "battle/states/battle_player_state_machine.h"

namespace game {

// Steps the skill givers through EBattleDuckerState. Each performs once its mission is won, waits while the player
// chooses, and leaves.
class BattleDuckerStateMachine : public BattlePlayerStateMachine {
private:
    void CreateStates() override;
};

}  // namespace game
