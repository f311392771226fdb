/*
 * Registers the states that a character can be in and, on each tick, passes the list's non-null
 * entries to the base machine together with the battle.
 */
#include "battle/states/battle_player_state_machine.h"

#include "battle/states/fighting_states.h"
#include "battle/states/marching_states.h"

namespace game {

void BattlePlayerStateMachine::CreateStates() {
    AddState<BattlePlayerBaseState<>>();
    AddState<BattlePlayerIdleState>();
    AddState<BattlePlayerAttackState>();
    AddState<BattlePlayerDeadState>();
    AddState<BattlePlayerRetreatState>();
    AddState<BattlePlayerMoveState>();
    AddState<BattlePlayerFindTargetState>();
    AddState<BattlePlayerDashState>();
    AddState<BattlePlayerFlyState>();
    AddState<BattlePlayerRecoverState>();
    AddState<BattlePlayerCelebrateState>();
}

void BattlePlayerStateMachine::Update(BattleEntity& battleEntity, const BattlePlayerList& players) {
    // The index is tested before it is lowered, so three entries give 2, 1, 0, and an empty list
    // never enters the body.
    for (size_t i = players.size(); i-- > 0;) {
        // The list is emptied when a step ends the battle.
        if (i < players.size() && players[i]) BaseStateMachine::Update(battleEntity, *players[i]);
    }
}

}  // namespace game
