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
    // Stands a character's copies at its sides, and a character with copies on the map, unless it is about to die. True
    // when a copy met the edge, which throws the character back across it, though never off the map.
    static bool CheckHarmonicPosition(MatchEntity& matchEntity, PlayerEntity& playerEntity);
    // After the physics step, whose bodies shove each other apart, puts each character with copies, and each copy, back
    // on the map, but for those that are about to die.
    static void KeepHarmonicsOnMap(MatchEntity& matchEntity);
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
