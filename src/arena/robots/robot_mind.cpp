/*
 * Decides what one robot does in one tick and carries it out through the robot's input.
 * CheckPlayerState brings aggression, wandering direction and the check for falling ground up to
 * date, in that order, and then runs the action of the state they leave behind. An action either
 * carries on or hands over to CheckPlayerAction. What has to outlast the tick, such as timers,
 * target and state, is kept in the agent component, which the mind holds by reference.
 */
#include "arena/robots/robot_mind.h"

#include "arena/character/player_entity.h"
#include "arena/items/item_entity.h"
#include "arena/match/match_entity.h"
#include "config/arena/robot_config.h"
#include "config/cast/player_config.h"
#include "core/global.h"
#include "engine/scene/random.h"
#include "framework/util/geometry.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using framework::Vector3Ex;

namespace {

constexpr int MISSES_TO_CATCH_UP = 2;
constexpr int MAX_AGGRESSION = 10;

// From this match time on, a wandering robot drifts towards the player.
constexpr float HUNT_TIME = 60;
constexpr float DEFAULT_HUNT_ANGLE = 45;

// A robot that heads inwards to within this angle is leaving the strip already.
constexpr float LEAVING_ANGLE = 70;
constexpr float ESCAPE_SPREAD = 45;
constexpr float ESCAPE_RETRY_SECONDS = 2;

constexpr float PICK_PATIENCE = 10;
// It guards only with its back to the opponent, give or take this.
constexpr float GUARD_ANGLE = 30;
// As a distance this is about 0.32. Closer than that, the offset is too short to give a dependable
// direction.
constexpr float LEAST_SQUARED_GAP = 0.1f;

}  // namespace

// The robot must have an agent whose config is set, as both are read here without a test. The time
// is read once, so the decisions of a tick agree on it.
RobotMind::RobotMind(MatchEntity& matchEntity, PlayerEntity& robot)
    : _match(matchEntity), _robot(robot), _agent(robot.agent.value()), _row(*_agent.config), _now(matchEntity.Time()) {}

void RobotMind::AddWeaponLengthToAgent() {
    // Notes the present count and goes on only if it has changed, so a miss is weighed once and
    // not every tick: going from 1 to 2 passes, and the next tick compares 2 with 2 and returns.
    if (std::exchange(_agent.lastAttackEmptyCount, _agent.attackEmptyCount) == _agent.attackEmptyCount) return;
    const std::vector<float>& range = _row.addWeaponLengthRange;
    if (_agent.attackEmptyCount < MISSES_TO_CATCH_UP || range.size() < 2) return;
    // The weapon grows only out of view. The count is already noted by now, so a chance lost in
    // view does not come back until the count changes again.
    if (Global::UIManager()->IsObjectInViewport(_robot.RenderPosition())) return;
    _robot.ModifyWeaponLength(Random::Range(range[0], range[1]));
}

void RobotMind::CheckPlayerState() {
    CheckAttackValue();
    CheckMoveTargetPos();
    // Comes last of the three, so it can overrule a state chosen a moment ago, and the switch acts
    // on the escape in the same tick.
    CheckAwayMap();
    switch (_agent.agentState) {
        case EAgentState::Attack:
            return UpdateAttackAction();
        case EAgentState::RunAway:
            return UpdateRunAwayAction();
        case EAgentState::Pick:
            return UpdatePickAction();
        case EAgentState::AwaySlice:
            return UpdateAwayMapAction();
        case EAgentState::None:
        case EAgentState::Move:
            return;
    }
}

void RobotMind::CheckAttackValue() {
    if (_now - _agent.lastCheckAttackTime < DefineConstant::AI_ATTACK_RESET_TIME) return;
    // Asks whether a strike began since the last look. With a row value of 3 and an aggression of
    // 5, a strike gives 4 and none gives 6. The result stays between the row's value and 10.
    const bool hasStruck = _agent.lastCheckAttackTime < _agent.lastEnterAttackTime && _agent.lastEnterAttackTime < _now;
    _agent.attackArg = Clamp(_agent.attackArg + (hasStruck ? -1 : 1), _row.attackArg, MAX_AGGRESSION);
    _robot.RecalculateAgentCheckArea();
    _agent.lastCheckAttackTime = _now;
}

void RobotMind::CheckMoveTargetPos() {
    // A direction is kept until it runs out or a wall is hit. The test does not look at the state,
    // so a robot that is attacking or fleeing is led to CheckPlayerAction from here as well.
    if (_agent.targetMoveDir && _now <= _agent.checkTargetTime && !_agent.isCollideWall) return;
    const bool turnsBack = _agent.isCollideWall && _robot.input.IsMoving();
    _agent.targetMoveDir = turnsBack ? -_robot.input.moveDir : CalculateMoveTargetDir();
    _agent.checkTargetTime = _now + _row.checkTargetPosTime;
    CheckPlayerAction();
    // Cleared only after CheckPlayerAction, which still finds the flag set.
    _agent.isCollideWall = false;
}

Vec2 RobotMind::CalculateMoveTargetDir() const {
    if (_now > HUNT_TIME) {
        const std::vector<float>& angles = _row.attackPlayerMoveAngles;
        return Turned(DirectionToSelf(), angles.size() < 2 ? Random::Range(-DEFAULT_HUNT_ANGLE, DEFAULT_HUNT_ANGLE)
                                                           : Random::Range(angles[0], angles[1]));
    }
    if (const ItemEntity* item = CheckResponseAreaHasItem()) return DirectionTo(item->Position());
    // Drawn on a line of its own because C++ leaves the order in which arguments are evaluated
    // open, and x and y could otherwise swap their draws between compilers.
    const float x = Random::Range(-1.0f, 1.0f);
    return Normalized(Vec2(x, Random::Range(-1.0f, 1.0f)));
}

void RobotMind::CheckAwayMap() {
    if (_agent.agentState == EAgentState::AwaySlice || _match.IsInScaledArea(_robot.Position())) return;
    // A value of 0 or less means leaving at once. With 30, about seven draws in ten send the robot
    // off, once the waiting time is over and unless it is already heading inwards.
    if (_agent.awayMapValue <= 0) return SetRunAwayMap(Inwards());
    if (_now <= _agent.awayMapCheckTime) return;
    if (_robot.input.IsMoving() && AngleBetween(_robot.input.moveDir, Inwards()) <= LEAVING_ANGLE) return;
    // Drawn again every tick, so the value says how long the robot lingers rather than whether.
    if (_agent.awayMapValue <= static_cast<float>(Random::Range(0, 100))) SetRunAwayMap(Inwards());
}

void RobotMind::SetRunAwayMap(const Vec2& dir) {
    // The spread of 45 degrees is within LEAVING_ANGLE, so a robot on its way out counts as
    // leaving when CheckAwayMap looks at it again.
    _agent.targetMoveDir = Turned(dir, Random::Range(-ESCAPE_SPREAD, ESCAPE_SPREAD));
    SetPlayerAgentInfo(EAgentState::AwaySlice, *_agent.targetMoveDir, DefineConstant::PLAYER_INVALID_ENTITYID);
    _agent.awayMapCheckTime = _now + ESCAPE_RETRY_SECONDS;
}

void RobotMind::UpdateAwayMapAction() {
    if (!_match.IsInScaledArea(_robot.Position())) return;
    _agent.awaySuccessTime = _now;
    CheckPlayerAction();
}

void RobotMind::UpdateAttackAction() {
    // Looked up by id every tick, because the opponent may have died since the last one. Null then
    // ends the attack.
    const PlayerEntity* target = _match.GetAlivePlayer(_agent.targetEntity);
    if (!target || _robot.IsFlick() || TimeInState() >= _agent.attackCheckTime) {
        CheckPlayerAction();
    } else if (!CheckDefence(*target) && _now > _agent.lastCheckAttackTargetTime) {
        _agent.lastCheckAttackTargetTime = _now + _agent.attackTargetCheckTime;
        Steer(DirectionTo(target->Position()));
    }
}

void RobotMind::UpdateRunAwayAction() {
    const PlayerEntity* target = _match.GetAlivePlayer(_agent.targetEntity);
    if (target && TimeInState() < _row.runawayCheckTime) {
        CheckDefence(*target);
    } else {
        CheckPlayerAction();
    }
}

void RobotMind::UpdatePickAction() {
    // In this state the target id is that of an item. The robot gives up when the item is gone or
    // after 10 seconds.
    if (TimeInState() > PICK_PATIENCE || !_match.GetItem(_agent.targetEntity)) CheckPlayerAction();
}

bool RobotMind::CheckDefence(const PlayerEntity& target) {
    // A high attack value makes guarding rare: at 30 about 70 draws in 100 go on to the guard, at
    // 90 about 10. False does not mean that nothing was done, as the step near the end may have
    // steered the robot.
    if (_now < _agent.lastCheckDefenceTime || Random::Range(0.0f, 100.0f) > 100 - _agent.attackValue) return false;
    // Points from the opponent to the robot, so its length is the distance, and a robot that faces
    // along it has its back to the opponent.
    const Vec2 away = -OffsetTo(target.Position());
    const bool isInReach = glm::length(away) <= target.WeaponLength() + _robot.Config()->aiDefenceArg;
    if (isInReach && AngleBetween(Vector3Ex::YZeroV2(_robot.Forward()), away) <= GUARD_ANGLE) {
        Steer({});
        // The pause starts only after a guard was taken. A failed try may be repeated in the next
        // tick.
        _agent.lastCheckDefenceTime = _now + _row.defenceCDTime;
        return true;
    }
    // Out of its guard an attacker steps back first, and a fugitive turns on its pursuer.
    if (_robot.IsEnterDefence() && SqrLength(away) > LEAST_SQUARED_GAP) {
        Steer(Normalized(_agent.agentState == EAgentState::Attack ? away : -away));
    }
    return false;
}

Vec2 RobotMind::Turned(const Vec2& dir, float degrees) {
    // The y of a flat direction is the z of the world, so the turn is made about the upright axis
    // and the result flattened again.
    return Vector3Ex::YZeroV2Normalize(Rotate(AngleAxis(degrees, UP), {dir.x, 0, dir.y}));
}

float RobotMind::AngleBetween(const Vec2& a, const Vec2& b) {
    return Angle(Vec3(a, 0), Vec3(b, 0));
}

Vec2 RobotMind::OffsetTo(const Vec3& position) const {
    return Vector3Ex::YZeroV2(position - _robot.Position());
}

Vec2 RobotMind::DirectionToSelf() const {
    const PlayerEntity* self = PlayerEntity::Self();
    return self ? DirectionTo(self->Position()) : Vec2();
}

Vec2 RobotMind::Inwards() const {
    return Vector3Ex::YZeroV2Normalize(_match.GetScaleBackNormal());
}

void RobotMind::Steer(const Vec2& moveDir) {
    _robot.SetPlayerInput(false, moveDir);
}

}  // namespace game
