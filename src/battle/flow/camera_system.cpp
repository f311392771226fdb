/*
 * Places the node that the camera follows, changing only its z. UpdateBattleCameraTarget uses
 * FightDepth while there is a living captain or monster, and otherwise looks at the team at
 * intervals. Pan moves the same node during a drag, so the two must not run in the same tick, or
 * the follow would override the drag.
 */
#include "battle/flow/camera_system.h"

#include <algorithm>

#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "core/global.h"

namespace game {

using namespace engine;

namespace {

constexpr float TEAM_CHECK_INTERVAL = 0.5f;
// This is a distance per call and isn't scaled by the frame time.
constexpr float PAN_PER_TICK = 3;

void SetDepth(Node& target, float z) {
    const Vec3 position = target.Position();
    target.SetPosition({position.x, position.y, z});
}

// Where the fight is, if there is one.
std::optional<float> FightDepth(const BattleEntity& battle) {
    const BattlePlayerEntity* captain = battle.selfCaptainPlayer;
    if (captain && !captain->IsDead()) return captain->Position().z;
    const BattlePlayerList* monsters = battle.Runtime().CurrentMissionEnemyList();
    if (!monsters) return std::nullopt;
    std::optional<float> nearest;
    for (const auto& monster : *monsters) {
        // The smallest z wins: living monsters at 30 and 24 give 24. If none lives, the result
        // stays empty.
        if (!monster->IsDead()) nearest = std::min(nearest.value_or(INFINITY), monster->Position().z);
    }
    return nearest;
}

}  // namespace

void CameraSystem::UpdateBattleCameraTarget(BattleEntity& battleEntity) {
    BattleCameraComponent& camera = battleEntity.camera;
    if (const std::optional<float> depth = FightDepth(battleEntity)) {
        SetDepth(*camera.target, *depth);
        // Keeping the check time at the present makes the first team check due as soon as the
        // fight's depth is lost.
        camera.nextCheckTime = battleEntity.Time();
    } else if (battleEntity.Time() >= camera.nextCheckTime) {
        camera.nextCheckTime = battleEntity.Time() + TEAM_CHECK_INTERVAL;
        const BattlePlayerList& team = battleEntity.SelfPlayerEntities();
        const auto foremost =
            std::ranges::max_element(team, {}, [](const auto& member) { return member->Position().z; });
        // An empty team has no foremost member, and the target then stays in place.
        if (foremost != team.end()) SetDepth(*camera.target, (*foremost)->Position().z);
    }
    Global::SetCameraTarget(camera.target);
}

void CameraSystem::Pan(BattleEntity& battleEntity) {
    const BattleCameraComponent& camera = battleEntity.camera;
    const Vec2& area = battleEntity.Property().missionArea;
    // Only the sign of the drag counts. From z 10, a drag of 5 gives 7, and an area from 8 to 40
    // then holds it at 8.
    const float z = camera.target->Position().z - PAN_PER_TICK * glm::sign(camera.cameraOperate);
    SetDepth(*camera.target, Clamp(z, area.x, area.y));
}

}  // namespace game
