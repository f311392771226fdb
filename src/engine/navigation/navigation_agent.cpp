/*
 * Enters agents and obstacles in Navigation's lists while they are enabled, and keeps the agent's
 * goal. Nothing moves here: Navigation's step reads the destination and walks the node.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/assets/fields.h"
#include "engine/navigation/navigation.h"

namespace engine {

bool NavigationAgent::SetDestination(const Vec3& destination) {
    _destination = OnPlan(destination);
    // This route ignores obstacles and only supplies the length and the answer; each step finds
    // its own.
    const auto route = Use<Navigation>().FindRoute(GetNode(), *_destination);
    _remainingDistance = route ? route->length : 0;
    // Even on false the destination is kept, so the agent sets off once it is on a mesh.
    return route.has_value();
}

void NavigationAgent::Stop() {
    _destination.reset();
    _velocity = {};
    _remainingDistance = 0;
    _detourSide = 0;
    _stuckSeconds = 0;
}

void NavigationAgent::Describe(Fields& fields) {
    fields("radius", radius);
    fields("speed", speed);
    fields("acceleration", acceleration);
    fields("angularSpeed", angularSpeed);
    fields("stoppingDistance", stoppingDistance);
    fields("priority", priority);
}

void NavigationAgent::OnEnable() {
    Use<Navigation>()._agents.push_back(this);
}

void NavigationAgent::OnDisable() {
    Stop();
    std::erase(Use<Navigation>()._agents, this);
}

void NavigationObstacle::Describe(Fields& fields) {
    fields("radius", radius);
}

void NavigationObstacle::OnEnable() {
    Use<Navigation>()._obstacles.push_back(this);
}

void NavigationObstacle::OnDisable() {
    std::erase(Use<Navigation>()._obstacles, this);
}

}  // namespace engine
