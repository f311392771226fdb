#pragma once

#include "arena/states/player_state.h"
#include "framework/state/state_machine.h"

namespace game {

class MatchEntity;
class PlayerEntity;

// The state that an arena character starts in, and the base of all the others. It follows the controls, and has what
// the states share: turning, the change of size between stances, and stepping through a set of clips.
class PlayerBaseState : public framework::BaseState<MatchEntity, PlayerEntity> {
public:
    framework::StateId ActionType() const override { return EPlayerState::None; }
    bool TryEnter(MatchEntity&, PlayerEntity&) override { return true; }
    void OnEnter(MatchEntity&, PlayerEntity&) override {}
    void OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;
    void OnExit(MatchEntity&, PlayerEntity&) override {}
    void Reset(MatchEntity& matchEntity, PlayerEntity& playerEntity) override;

protected:
    // How many ticks it takes to change stance.
    static constexpr int STANCE_FRAMES = 20;

    // Whether the character is free to take up a stance, which it is not in mid-air or in the grip of a buff.
    static bool CanChangeStance(const PlayerEntity& playerEntity);

    // Turns towards the way it is walking.
    virtual void CheckMoving(MatchEntity& matchEntity, PlayerEntity& playerEntity);
    // Both say whether there is a change of size to make. One that is too small to see is finished at once.
    bool InitScaleInfo(PlayerEntity& playerEntity, float playerTargetScale, float weaponTargetScale, int frame);
    bool UpdateScale(PlayerEntity& playerEntity);
    virtual void OnScaleFinish(PlayerEntity& playerEntity);
    // The next clip of the character's set, round and round.
    virtual void PlayNextAnim(MatchEntity& matchEntity, PlayerEntity& playerEntity);
};

}  // namespace game
