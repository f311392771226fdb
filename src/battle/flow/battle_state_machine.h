#pragma once

#include "framework/state/state_machine.h"

namespace game {

class BattleEntity;

// Steps a battle through EBattleState. The states mostly direct the camera; BattleEntity decides when they change.
class BattleStateMachine : public framework::BaseStateMachine<BattleEntity, BattleEntity> {
private:
    void CreateStates() override;
};

}  // namespace game
