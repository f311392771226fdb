#pragma once

namespace game {

class PlayerEntity;

// Every character compares itself with every other in every tick, to decide whether its attack ring shows. This works
// out each distance and each reach once per tick. Outside a running match the answers stay as they last were.
class FrameCacheSystem {
public:
    // The squared distance, height included.
    static float GetPlayerSqrtDis(const PlayerEntity& playerEntity1, const PlayerEntity& playerEntity2);
    // How far the blade reaches, in the character's own units.
    static float GetPlayerCheckDis(const PlayerEntity& playerEntity);
    static void Clear();
};

}  // namespace game
