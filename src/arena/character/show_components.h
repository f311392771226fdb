#pragma once

#include <optional>
#include <string>

#include "config/constants/define_constant.h"
#include "engine/base/maths.h"
#include "framework/state/entity.h"

// What a character needs outside the arena: on the stage of the forge and the merge board, and as the gacha's host.
namespace game {

// A straight move from one pose to another, of a character or of anything else on the stage.
struct PositionTranComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    engine::Vec3 startPos;
    engine::Vec3 targetPos;
    engine::Vec3 posDelta;
    engine::Vec3 startEuler;
    engine::Vec3 targetEuler;
    engine::Vec3 eulerDelta;
    float startScale = 1;
    float targetScale = 1;
    float scaleDelta = 1;
    float speed = DefineConstant::SHOW_PLAYER_BASE_MOVE_SPEED;
};

// The slot of the stage that a character holds.
struct PlayerShowProperty : framework::BaseComponent {
    void Reset() override { *this = {}; }

    std::optional<engine::Vec3> bornPosition;
    float bornAngle = 0;
};

// The flight of a merged character to its slot.
struct PlayerShowMergeFlyComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    engine::Vec3 hSpeed;
    float speed = 0;
    float deltaAngle = 0;
    float curAngle = 0;
    float eslapseTime = 0;
};

// What a forge worker does once it has landed.
struct PlayerForgeEnterCompleteComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    std::string animState;
    int state = 0;
};

struct DuckComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // Which of its acts the gacha's host performs.
    int animIndex = 0;
};

}  // namespace game
