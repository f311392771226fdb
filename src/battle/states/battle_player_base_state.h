#pragma once

#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "framework/state/state_machine.h"

namespace game {

// A state of a battle's character that does nothing and turns nobody away. STATE is an EBattlePlayerState or an
// EBattleDuckerState.
template <auto STATE = EBattlePlayerState::None>
class BattlePlayerBaseState : public framework::BaseState<BattleEntity, BattlePlayerEntity> {
public:
    framework::StateId ActionType() const override { return STATE; }
    bool TryEnter(BattleEntity&, BattlePlayerEntity&) override { return true; }
    void OnEnter(BattleEntity&, BattlePlayerEntity&) override {}
    void OnUpdate(BattleEntity&, BattlePlayerEntity&) override {}
    void OnExit(BattleEntity&, BattlePlayerEntity&) override {}
};

}  // namespace game
