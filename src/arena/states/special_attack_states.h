#pragma once

#include "arena/states/player_base_state.h"

// The attacks that a buff forces. They cut level with the ground, hurt all the time, and last until the buff ends.
namespace game {

// Spins with the blade held out.
class PlayerWhirlwindState : public PlayerBaseState {
public:
    framework::StateId ActionType() const override { return EPlayerState::WhirlwindState; }
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnExit(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
};

// The blade leaves the hand and circles the character.
class PlayerFlyKnifeState : public PlayerBaseState {
public:
    framework::StateId ActionType() const override { return EPlayerState::FlyKnifeState; }
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnExit(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
};

}  // namespace game
