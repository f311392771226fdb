#pragma once

#include "arena/character/player_entity.h"
#include "forge_merge/stage/show_weapon_entity.h"
#include "forge_merge/stage/system_entity.h"
#include "framework/state/state_machine.h"

namespace game {

// Drives the characters of the stage through EPlayerShowState. The states move them; physics never does.
class PlayerShowStateMachine : public framework::BaseStateMachine<SystemEntity, PlayerEntity> {
public:
    void Update(SystemEntity& systemEntity);

private:
    void CreateStates() override;
};

// Drives the blade on the anvil through EWeaponState.
class WeaponStateMachine : public framework::BaseStateMachine<SystemEntity, ShowWeaponEntity> {
public:
    void Update(SystemEntity& systemEntity);

private:
    void CreateStates() override;
};

}  // namespace game
