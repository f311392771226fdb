/*
 * Plays the idle clip on entry, and in the show state also turns the character on each tick.
 */
#include "arena/states/idle_states.h"

#include "arena/character/player_entity.h"

namespace game {

namespace {

// In degrees a second.
constexpr float SHOW_TURN_SPEED = 60;

}  // namespace

void PlayerShowState::OnEnter(MatchEntity&, PlayerEntity& playerEntity) {
    // A buff state above 0 is itself the number of the next state, so no clip is started here.
    if (const int buffState = playerEntity.GetBuffState(); buffState > 0) {
        playerEntity.SetNextState(buffState);
    } else {
        playerEntity.PlayNextAnim(true);
    }
}

void PlayerShowState::OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    PlayerBaseState::OnUpdate(matchEntity, playerEntity);
    playerEntity.RotateByAngle(DefineConstant::FRAME_INTERVAL() * SHOW_TURN_SPEED);
}

void PlayerNothingState::OnEnter(MatchEntity&, PlayerEntity& playerEntity) {
    playerEntity.PlayNextAnim(true);
}

}  // namespace game
