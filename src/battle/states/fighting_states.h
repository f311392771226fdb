#pragma once

#include "battle/states/battle_player_base_state.h"

// The states of a battle's character from sighting an enemy to falling.
namespace game {

// Only plays the run. BattleAIManager does the steering.
class BattlePlayerFindTargetState : public BattlePlayerBaseState<EBattlePlayerState::FindTarget> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
};

// A leap at the target, which ends in an attack wherever it has got to.
class BattlePlayerDashState : public BattlePlayerBaseState<EBattlePlayerState::Dash> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
    void OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) override;
};

// Stands and swings until it is told otherwise. The captain goes through three strikes, and the others repeat one.
class BattlePlayerAttackState : public BattlePlayerBaseState<EBattlePlayerState::Attack> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
    void OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) override;
    void OnExit(BattleEntity& battle, BattlePlayerEntity& player) override;

    void UpdateCaptain(BattlePlayerEntity& captain);
    static void UpdateSoldier(BattlePlayerEntity& player);

    // It can live here because a battle has one captain.
    size_t _curAtkAnimId = 0;
};

// Falls, lies there for a while and then sinks into the ground.
class BattlePlayerDeadState : public BattlePlayerBaseState<EBattlePlayerState::Dead> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& player) override;
    void OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) override;
};

}  // namespace game
