#pragma once

#include <optional>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

// Walks its node over the scene's NavigationMesh while it is enabled: round obstacles, shouldering other agents,
// facing the way it goes and braking for its destination. It never changes the node's height, and off the mesh or
// high above it it stays where it is. Disabling it forgets the destination.
class NavigationAgent : public Component {
public:
    // Walks there, or to the nearest point that can be reached. Cheap enough to call every tick. False when there is
    // no way at all for now, because the agent is not on a mesh.
    bool SetDestination(const Vec3& destination);
    // Forgets the destination and stands at once.
    void Stop();
    // Along the route, as of the last step or SetDestination; 0 without one.
    float RemainingDistance() const { return _remainingDistance; }

    void Describe(Fields& fields) override;

    // In the node's own units: it grows with the node's scale.
    float radius = 0.5f;
    // These are in world units, degrees and seconds.
    float speed = 4;
    float acceleration = 30;
    float angularSpeed = 180;
    float stoppingDistance = 0;
    // An agent is never pushed by one with a higher number.
    int priority = 50;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vec2> _destination;
    Vec2 _velocity;
    float _remainingDistance = 0;
    // The way round that it has chosen for what blocks it: 1, -1, or 0 while nothing does.
    int _detourSide = 0;
    float _stuckSeconds = 0;
};

// Stands in the agents' way while it is enabled, and cannot be pushed. It is as wide as the agent on the same node,
// if there is one, so a character keeps its room when it switches from one to the other.
class NavigationObstacle : public Component {
public:
    void Describe(Fields& fields) override;

    // In the node's own units.
    float radius = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
