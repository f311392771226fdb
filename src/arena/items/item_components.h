#pragma once

#include <cstdint>

#include "engine/base/maths.h"
#include "framework/state/entity.h"

namespace game {

struct ItemConfigItem;

enum class EItemState { None, Free, Flying, Disappear, Max };

struct ItemRuntimeComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // What the whole item is worth to the score, and what is left of that in this piece.
    float baseHp = 0;
    float curHp = 0;
    // This piece's share of the uncut item.
    float curMassPercent = 1;
    const ItemConfigItem* config = nullptr;
    // The entity id of the character that cut it last.
    uint64_t lastHitter = 0;
    // The game time until which blades pass through it.
    float protectTime = 0;
    // Nothing of it is left in the scene.
    bool disappeared = false;
    // A piece with a smaller share than this vanishes.
    float disappearRate = 1;
    float averageScale = 1;
    bool isDropping = false;
};

struct ItemFlyingComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    engine::Vec3 velocity;
};

struct ItemPropertyComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // It gets a body once all of the map's items have loaded.
    bool initRigidbody = false;
};

}  // namespace game
