#pragma once

#include "arena/states/player_base_state.h"

namespace game {

// Strikes again and again: wind up, hold, strike. The blade only hurts during a window of the last clip, which the
// character's row gives along with the times of the trail and the sound. A longer blade has heavier clips and is held
// for longer.
class PlayerAttackState : public PlayerBaseState {
public:
    // The places in a set of attack clips.
    static constexpr int CHARGE = 0;
    static constexpr int HOLD = 1;
    static constexpr int STRIKE = 2;

    static int AttackLevel(float weaponLength);

    framework::StateId ActionType() const override { return EPlayerState::Attack; }
    bool TryEnter(MatchEntity&, PlayerEntity& playerEntity) override { return CanChangeStance(playerEntity); }
    void OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnExit(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;

private:
    void CheckMoving(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnScaleFinish(PlayerEntity& playerEntity) override;
    void PlayNextAnim(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void CheckAnimComplete(MatchEntity& matchEntity, PlayerEntity& playerEntity);
};

}  // namespace game
