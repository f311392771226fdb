#include "arena/states/player_state_machine.h"

#include "arena/buffs/buff_system.h"
#include "arena/character/move_system.h"
#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "arena/states/idle_states.h"
#include "arena/states/player_attack_state.h"
#include "arena/states/player_defence_state.h"
#include "arena/states/setback_states.h"
#include "arena/states/special_attack_states.h"

namespace game {

namespace {

// A character whose model has not arrived this far into the match could never be hit, so it is taken out.
constexpr float VIEW_DEADLINE = 5;

}  // namespace

void PlayerStateMachine::CreateStates() {
    AddState<PlayerBaseState>();
    AddState<PlayerShowState>();
    AddState<PlayerAttackState>();
    AddState<PlayerDefenceState>();
    AddState<PlayerDeadState>();
    AddState<PlayerFlickState>();
    AddState<PlayerExplosionState>();
    AddState<PlayerDroppedState>();
    AddState<PlayerNothingState>();
    AddState<PlayerWhirlwindState>();
    AddState<PlayerFlyKnifeState>();
    AddState<PlayerFuckState>();
}

void PlayerStateMachine::Update(MatchEntity& matchEntity) {
    // Backwards, as a character may leave the list in its own step, and its copies join at the end.
    for (auto i = std::ssize(matchEntity.alivePlayerEntities) - 1; i >= 0; --i) {
        const std::shared_ptr<PlayerEntity> player = matchEntity.alivePlayerEntities[i];
        if (matchEntity.IsStart()) {
            MoveSystem::Move(matchEntity, *player);
            PlayerTransformSystem::Update(matchEntity, *player);
            if (matchEntity.Time() > VIEW_DEADLINE && !player->RenderObject()) {
                player->OnPlayerDead(DefineConstant::PLAYER_INVALID_ENTITYID);
            }
        }
        BuffSystem::Update(matchEntity, *player);
        BaseStateMachine::Update(matchEntity, *player);
    }
}

}  // namespace game
