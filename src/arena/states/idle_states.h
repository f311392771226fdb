#pragma once

#include "arena/states/player_base_state.h"

// The states in which a character does not fight.
namespace game {

// Turns slowly on the spot, behind the home screen or in a window. In a match a character only passes through it, when
// a buff lets go of it.
class PlayerShowState : public PlayerBaseState {
public:
    framework::StateId ActionType() const override { return EPlayerState::Show; }
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
};

// Parks a character with the clip that was set for it. The controls cannot get it out.
class PlayerNothingState : public PlayerBaseState {
public:
    framework::StateId ActionType() const override { return EPlayerState::Nothing; }
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
};

// The same under another number.
class PlayerFuckState : public PlayerNothingState {
public:
    framework::StateId ActionType() const override { return EPlayerState::FuckState; }
};

}  // namespace game
