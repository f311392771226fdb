#pragma once

#include "battle/states/battle_player_base_state.h"

// The states of a battle's character outside the fighting: from the drop-in, along the road, to the celebration.
namespace game {

class BattlePlayerIdleState : public BattlePlayerBaseState<EBattlePlayerState::Idle> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
};

// The fall that `fly` describes.
class BattlePlayerFlyState : public BattlePlayerBaseState<EBattlePlayerState::Fly> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
    void OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) override;
};

// Gets up from the fall, draws its blade and sets off for its flag.
class BattlePlayerRecoverState : public BattlePlayerBaseState<EBattlePlayerState::FlyRecover> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
    void OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) override;
    void OnExit(BattleEntity& battle, BattlePlayerEntity& player) override;
};

// The walk to a flag. The whole team shares one, so it is enough to draw level with it or to touch a teammate who has
// arrived, and a member who takes too long is not waited for.
class BattlePlayerMoveState : public BattlePlayerBaseState<EBattlePlayerState::Move> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
    void OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) override;
};

class BattlePlayerRetreatState : public BattlePlayerBaseState<EBattlePlayerState::Retreat> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
    void OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) override;
};

class BattlePlayerCelebrateState : public BattlePlayerBaseState<EBattlePlayerState::Celebrate> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
};

}  // namespace game
