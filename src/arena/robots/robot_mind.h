#pragma once

#include <cstdint>

#include "arena/robots/agent_component.h"

namespace game {

class ItemEntity;
class MatchEntity;
class PlayerEntity;

// One robot's thinking for one tick. It is made for the occasion; what the robot remembers is in its agent component.
// Directions lie on the ground, as (x, z).
class RobotMind {
public:
    // `robot` must have an agent component.
    RobotMind(MatchEntity& matchEntity, PlayerEntity& robot);

    // A robot that keeps missing where nobody sees it catches up in length.
    void AddWeaponLengthToAgent();
    // Carries on with what it is doing, or decides anew.
    void CheckPlayerState();

private:
    // Keeping track
    void CheckAttackValue();
    void CheckMoveTargetPos();
    engine::Vec2 CalculateMoveTargetDir() const;
    void CheckAwayMap();
    void SetRunAwayMap(const engine::Vec2& dir);
    void UpdateAttackAction();
    void UpdateRunAwayAction();
    void UpdatePickAction();
    void UpdateAwayMapAction();
    bool CheckDefence(const PlayerEntity& target);

    // Deciding. CheckPlayerAction says whether there was anything to go for.
    bool CheckPlayerAction();
    PlayerEntity* CheckResponseAreaHasPlayer() const;
    ItemEntity* CheckResponseAreaHasItem() const;
    void DoFightAction(const PlayerEntity& target);
    void DoPickAction(const ItemEntity& item);
    void DoMoveAction();
    void SetPlayerAgentInfo(EAgentState state, const engine::Vec2& moveDir, uint64_t targetId);
    engine::Vec2 Bend(const engine::Vec2& moveDir) const;

    static engine::Vec2 Turned(const engine::Vec2& dir, float degrees);
    static float AngleBetween(const engine::Vec2& a, const engine::Vec2& b);
    engine::Vec2 OffsetTo(const engine::Vec3& position) const;
    engine::Vec2 DirectionTo(const engine::Vec3& position) const { return engine::Normalized(OffsetTo(position)); }
    engine::Vec2 DirectionToSelf() const;
    // Away from the edge that is closing in.
    engine::Vec2 Inwards() const;
    float TimeInState() const { return _now - _agent.enterStateTime; }
    void Steer(const engine::Vec2& moveDir);

    MatchEntity& _match;
    PlayerEntity& _robot;
    PlayerAgentComponent& _agent;
    const RobotConfigItem& _row;
    const float _now;
};

}  // namespace game
