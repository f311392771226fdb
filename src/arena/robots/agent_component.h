#pragma once

#include <cstdint>
#include <optional>

#include "config/constants/define_constant.h"
#include "engine/base/maths.h"
#include "framework/state/entity.h"

namespace game {

struct RobotConfigItem;

// What a robot is up to. Move is wandering, Pick going for an item, and AwaySlice leaving ground that is about to fall.
enum class EAgentState { None, Move, Attack, RunAway, Pick, AwaySlice };

// A robot's mind. Its times are match times, and its chances are in percent.
struct PlayerAgentComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    int robotId = 0;
    // When to choose another way to wander, and the present one.
    float checkTargetTime = 0;
    std::optional<engine::Vec2> targetMoveDir;
    // How far it notices characters and items, and the square of that.
    float checkRadius = 0;
    float sqrtCheckRadius = 0;
    uint64_t targetEntity = DefineConstant::PLAYER_INVALID_ENTITYID;
    EAgentState agentState = EAgentState::None;
    float enterStateTime = 0;
    // When it last left its guard to strike, and when that was last weighed.
    float lastEnterAttackTime = -1;
    float lastCheckAttackTime = 0;
    const RobotConfigItem* config = nullptr;
    // Its aggression, out of 10.
    int attackArg = 0;
    bool isCollideWall = false;
    // When it may next guard, and next take aim.
    float lastCheckDefenceTime = 0;
    float lastCheckAttackTargetTime = 0;
    // Strikes in a row that touched nothing, and the count when it was last looked at.
    int attackEmptyCount = 0;
    int lastAttackEmptyCount = 0;
    // These start as its row gives them. The first three harden as the match goes on.
    float attackValue = 0;
    float attackCheckTime = 0;
    float attackTargetCheckTime = 0;
    float awayMapValue = 0;
    // When it may next think of leaving the closing strip, and when it last got out.
    float awayMapCheckTime = 0;
    float awaySuccessTime = 0;
};

}  // namespace game
