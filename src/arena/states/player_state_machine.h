#pragma once

#include "framework/state/state_machine.h"

namespace game {

class MatchEntity;
class PlayerEntity;

// Steps the characters of the arena: their movement, their buffs and their states (see EPlayerState).
class PlayerStateMachine : public framework::BaseStateMachine<MatchEntity, PlayerEntity> {
public:
    // One tick of every living character.
    void Update(MatchEntity& matchEntity);

private:
    void CreateStates() override;
};

}  // namespace game
