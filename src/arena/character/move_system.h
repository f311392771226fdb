#pragma once

#include "engine/base/maths.h"

namespace game {

class MatchEntity;
class PlayerEntity;

// Turns a character's input and knock-back into motion, and keeps it inside the map.
class MoveSystem {
public:
    // As a wanted facing: none.
    static constexpr engine::Vec3 InvalidTargetForward{0, 0, 0};

    static void Move(MatchEntity& matchEntity, PlayerEntity& playerEntity);
    // Stands a character's copies at its sides. True when one met the edge, which throws the character back across it,
    // though never off the map.
    static bool CheckHarmonicPosition(MatchEntity& matchEntity, PlayerEntity& playerEntity);
    static void RotateToTarget(MatchEntity& matchEntity, PlayerEntity& playerEntity);
    // The one rule of the controls: any input strikes, and none guards.
    static void CheckPlayerInput(MatchEntity& matchEntity, PlayerEntity& playerEntity);
    // Clamped into the map.
    static void SetPlayerPosition(MatchEntity& matchEntity, PlayerEntity& playerEntity, engine::Vec3 pos);
};

// Keeps a character registered in the map cell that it stands in.
class PlayerTransformSystem {
public:
    static void Update(MatchEntity& matchEntity, PlayerEntity& playerEntity);
};

}  // namespace game
