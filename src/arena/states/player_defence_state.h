#pragma once

#include "arena/states/player_base_state.h"

namespace game {

// On guard. The blade is drawn in and its length goes into the body, which grows bigger and heavier. A guard takes no
// damage, and throws back whoever strikes it.
class PlayerDefenceState : public PlayerBaseState {
public:
    framework::StateId ActionType() const override { return EPlayerState::Defence; }
    bool TryEnter(MatchEntity&, PlayerEntity& playerEntity) override { return CanChangeStance(playerEntity); }
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnExit(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;

private:
    void OnScaleFinish(PlayerEntity& playerEntity) override;
};

}  // namespace game
