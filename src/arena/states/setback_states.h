#pragma once

#include "arena/states/player_base_state.h"

// The states that befall a character.
namespace game {

// The blade has bounced off a longer one or a barrier. The character reels and then stands stunned for a moment.
class PlayerFlickState : public PlayerBaseState {
public:
    framework::StateId ActionType() const override { return EPlayerState::Flick; }
    bool TryEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnExit(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;

private:
    void PlayNextAnim(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
};

// Thrown back by a guard, along an arc that nothing else can change.
class PlayerExplosionState : public PlayerBaseState {
public:
    framework::StateId ActionType() const override { return EPlayerState::Explosion; }
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
};

// Getting up after that flight.
class PlayerDroppedState : public PlayerBaseState {
public:
    framework::StateId ActionType() const override { return EPlayerState::Dropped; }
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnExit(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
};

// No request leads out of it.
class PlayerDeadState : public PlayerBaseState {
public:
    framework::StateId ActionType() const override { return EPlayerState::Dead; }
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
};

}  // namespace game
