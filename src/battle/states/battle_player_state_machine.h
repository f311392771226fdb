#pragma once

#include "battle/character/battle_player_list.h"
#include "framework/state/state_machine.h"

namespace game {

class BattleEntity;

// Steps the team and the monsters through EBattlePlayerState. The states play the clips and move the characters;
// BattleAIManager and the player's orders choose between them.
class BattlePlayerStateMachine : public framework::BaseStateMachine<BattleEntity, BattlePlayerEntity> {
public:
    // One tick of each, from the last to the first. An entry may be null.
    void Update(BattleEntity& battleEntity, const BattlePlayerList& players);

private:
    void CreateStates() override;
};

}  // namespace game
