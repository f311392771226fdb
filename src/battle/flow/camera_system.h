#pragma once

namespace game {

class BattleEntity;

// Moves the battle's camera target, which only ever slides along the road.
struct CameraSystem {
    // Follows the captain. After his death it looks at the nearest monster, or else at the foremost of the team.
    static void UpdateBattleCameraTarget(BattleEntity& battleEntity);
    // One tick of the player's drag, within the mission's stretch of the road.
    static void Pan(BattleEntity& battleEntity);
};

}  // namespace game
