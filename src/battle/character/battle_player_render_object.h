#pragma once

#include "core/view/base_player_render_object.h"

namespace engine {
class NavigationAgent;
class NavigationObstacle;
}  // namespace engine

namespace game {

class BattlePlayerEntity;

// The view of a team member or a monster. It has no physics body: navigation moves it, and its box is only there to be
// hit. It is an agent, an obstacle or, once dead, neither.
class BattlePlayerRenderObject : public BasePlayerRenderObject {
public:
    void Initialize() override;
    void OnWeaponLoaded(engine::Node* weapon) override;

    // The owner. Null while pooled.
    BattlePlayerEntity* Player() const;

    void SetAsAgent();
    void SetAsObstacle();
    // Also makes it an agent.
    void MoveTo(const engine::Vec3& destination, float moveSpeed);
    void StopMove();
    void OnDead();
    // At scale 1.
    float Radius() const;
    // Along the route.
    float RemainDis() const;

    // It is the blade that deals with a touch.
    void OnCollision(const engine::Collision&) override {}

protected:
    void Awake() override;

private:
    engine::Handle<engine::NavigationAgent> _agent;
    engine::Handle<engine::NavigationObstacle> _obstacle;
};

}  // namespace game
