#pragma once

#include "arena/character/show_components.h"
#include "battle/character/battle_player_components.h"
#include "battle/states/battle_player_state.h"
#include "core/entity/player_base_entity.h"

namespace game {

class BattlePlayerRenderObject;

// Any character of a chapter battle: the captain, a team member, a monster or a skill giver. A fighter walks as a
// navigation agent, and is an obstacle while it stands or strikes. Only its blade entering a body does damage.
class BattlePlayerEntity : public PlayerBaseEntity {
public:
    BattlePlayerEntity(int playerId, int weaponId);

    bool IsDead() const { return state.curState == EBattlePlayerState::Dead; }
    bool IsRetreat() const { return state.curState == EBattlePlayerState::Retreat; }
    bool IsCaptain() const { return attribute.isCaptain; }
    bool IsMonster() const { return attribute.isMonster; }
    // The present value.
    float Attribute(EBattlePlayerAttribute type) const { return attribute.attributes[type]; }
    // Whether that team member has ever attacked it.
    bool IsAttackedBy(const BattlePlayerEntity& enemy) const;

    // Ignored once it is dead or about to be. Only a forced change leaves death.
    void SetNextState(framework::StateId stateId);
    // Cross-fades to the clip, unless it is playing.
    void PlayClip(std::string_view clip);
    void OnResourceLoaded(EntityRenderObject* renderObject) override;

    // Roles. Give them before the view is asked for, which takes its layers from them.

    void SetAsCaptain() { attribute.isCaptain = true; }
    void SetAsMonster() { attribute.isMonster = true; }
    // No blade can hurt it.
    void SetAsSkillGiver() { _isSkillGiver = true; }
    // Counts from the next time that it becomes an agent.
    void SetPriority(int priorpty) { attribute.agentPriority = priorpty; }

    // Walking

    void SetAsAgent();
    void SetAsObstacle();
    void MoveTo(const engine::Vec3& destination, float moveSpeed);
    void StopMove();
    // Takes it out of everybody's way.
    void OnDead();
    void Face(const engine::Vec3& point);
    // Varies its speed a little, so that the team does not march in step.
    void RandomMoveSpeed();
    // The room that it takes up in a crowd at scale 1. 0 without a view.
    float Radius() const;

    // The blade

    // Ignored beyond the largest scale.
    void SetWeaponScale(float scale);
    void SetWeaponActive(bool active);
    void SwitchWeaponTrailToSpeed(const engine::Color& color);
    bool ResponseCollide() const override { return !IsDead(); }
    void DealWeaponToPlayerCollision(PlayerBaseEntity& other) override;
    void OnHitByPlayer(BattlePlayerEntity& enemy);

    // What floats above it

    // Only monsters and the captain get one.
    void CreateHpbar();
    void ShowHpRecovery(float val);

    // Makes a team member unbeatable, in a build with the developer tools.
    void SetGM();

    BattlePlayerRuntimeComponent runtime;
    BattlePlayerAttributeComponent attribute;
    BattlePlayerMoveComponent move;
    BattlePlayerAIComponent ai;
    // The fall at the start of the battle.
    PositionTranComponent fly;

private:
    void ShowNumber(float value, bool isCritical);

    engine::Handle<BattlePlayerRenderObject> _renderObject;
    bool _hpbarCreated = false;
    bool _isSkillGiver = false;
};

}  // namespace game
