#pragma once

#include "arena/character/player_entity.h"
#include "framework/state/state_machine.h"
#include "home/gacha/duck_system_entity.h"

namespace game {

// Takes the presenter through one of her acts. Its states are those of EDuckState.
class DuckStateMachine : public framework::BaseStateMachine<DuckSystemEntity, PlayerEntity> {
private:
    void CreateStates() override;
};

}  // namespace game
