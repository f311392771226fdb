#pragma once

#include "engine/base/objects/object.h"
#include "framework/manager.h"

namespace game {

class BattleEntity;
class BattlePlayerEntity;

// Decides, once a tick, whom each fighter of the chapter battle goes for and when it strikes, and sees when a mission
// or the battle is over. The team spreads itself over the monsters. A monster stands still until it is attacked, and
// then hunts the team for good.
class BattleAIManager : public engine::Object, public framework::IManager {
public:
    struct TargetTuple {
        BattlePlayerEntity* Target() const { return nearestNotFullTarget ? nearestNotFullTarget : nearestTarget; }

        BattlePlayerEntity* nearestTarget = nullptr;
        // One that has room for another attacker. Which of several depends on their order as well as their distance.
        BattlePlayerEntity* nearestNotFullTarget = nullptr;
    };

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void UnInitialize() override {}
    void OnAppFocus(bool, float) override {}

    void Update(BattleEntity& battleEntity);
    void CheckPlayerState(BattlePlayerEntity& playerEntity, const BattleEntity& battleEntity);

    // Gives a team member a new target, or none.
    static void FindTarget(BattlePlayerEntity& playerEntity, const BattleEntity& battleEntity);
    static TargetTuple FindNearestEnemy(const BattlePlayerEntity& playerEntity, const BattleEntity& battleEntity);
    // Starts a team member's attack, which its target will not forget.
    static void DoAttack(BattlePlayerEntity& playerEntity);
    static bool IsPlayerAttackerFull(const BattlePlayerEntity& playerEntity);
    static bool IsPlayerAttakcerTooMuch(const BattlePlayerEntity& playerEntity, const BattleEntity& battleEntity);
    // Forgets the attackers that have died.
    static void UpdateAttackerList(BattlePlayerEntity& playerEntity);
    // The nearest living attacker, or null.
    static BattlePlayerEntity* CheckMonsterAttackTarget(const BattlePlayerEntity& playerEntity);
    static bool CheckIsEnemy(const BattlePlayerEntity& a, const BattlePlayerEntity& b);
    static void CheckAllEnemyDead(BattleEntity& battleEntity);
    static void CheckAllSelfPlayerDead(BattleEntity& battleEntity);

private:
    void ChargeAtMonster(BattlePlayerEntity& member, const BattleEntity& battleEntity);
    static void HuntTeam(BattlePlayerEntity& monster, const BattleEntity& battleEntity);
    static void KeepAttacking(BattlePlayerEntity& player, const BattleEntity& battleEntity);

    bool _isInitialized = false;
    // Read when first needed.
    float _captainDashDis = 0;
};

}  // namespace game
