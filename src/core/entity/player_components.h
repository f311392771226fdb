#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "framework/state/entity.h"

namespace game {

struct ModelConfigItem;
struct PlayerConfigItem;
struct WeaponConfigItem;

// The table rows that make a character. Any of them may be missing.
struct BasePlayerComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    const ModelConfigItem* playerModel = nullptr;
    const ModelConfigItem* weaponModel = nullptr;
    std::vector<const ModelConfigItem*> attachmentModels;
    const PlayerConfigItem* playerConfig = nullptr;
    const WeaponConfigItem* weaponConfig = nullptr;
};

// What a character is playing, so that a view which arrives late can pick it up.
struct PlayerAnimComponent : framework::BaseComponent {
    static constexpr int BASE_LAYER = 0;
    static constexpr int MOVE_LAYER = 1;

    void Reset() override { *this = {}; }

    std::string baseLayerStateName;
    std::string moveLayerStateName;
    float maskLayerWeight = 0;
    // The place in `animArr`, which holds the clips of the present attack.
    int curAnimIndex = 0;
    float animSpeed = 1;
    // When the base layer's state began, in game time.
    float startTime = 0;
    std::vector<std::string> animArr;
    // Picks the row of the strike timings.
    int attackLevel = 0;
    // Multiplies every speed that the view is given.
    float animSpeedRate = 1;
    // What the next PlayNextAnim plays.
    std::string nextAnimState;
};

struct PlayerCollisionComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    engine::Vec3 delta;
    engine::Vec3 velocity;
    // Of the body, not the blade.
    bool colliderEnable = true;
    // Bodies of one group other than 0 never shove one another (see engine::Body).
    uint64_t bodyGroup = 0;
    // What stands on these layers passes through the body (see engine::Body).
    uint32_t bodyPassedLayers = 0;
};

}  // namespace game
