#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/navigation/navigation_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// What is further above or below the floor neither walks nor is in the way.
constexpr float FLOOR_REACH = 2;
// Overlaps are undone no faster than this or the agent's own speed, so that nobody is seen to jump.
constexpr float PUSH_SPEED = 6;
// Another agent is walked round once it is nearer than this many times the two radii.
constexpr float NOTICE_RANGE = 2;
constexpr float ARRIVED_DISTANCE = 0.01f;
// A detour on which the agent makes less than this share of its speed, for that long, is tried the other way round.
constexpr float STUCK_SHARE = 0.25f;
constexpr float STUCK_SECONDS = 0.4f;

Disc DiscOf(const Node& node, float radius) {
    const Vec3 scale = glm::abs(node.WorldScale());
    return {OnPlan(node.Position()), radius * std::max(scale.x, scale.z)};
}

Vec2 Limited(const Vec2& vector, float maxLength) {
    return Vec2(ClampLength(Vec3(vector, 0), maxLength));
}

void TurnTowards(Node& node, const Vec2& direction, float maxDegrees) {
    const auto yawOf = [](const Vec2& v) { return std::atan2(v.x, v.y) * RAD_TO_DEG; };
    const float yaw = yawOf(OnPlan(node.Forward()));
    node.SetEulerAngles({0, yaw + Clamp(DeltaAngle(yaw, yawOf(direction)), -maxDegrees, maxDegrees), 0});
}

}  // namespace

// An agent as it was at the start of the step.
struct Navigation::Walker {
    NavigationAgent& agent;
    Disc disc;
    Vec2 velocity;

    // Where its own legs would take it.
    Disc Intended() const { return {disc.center + agent._velocity * Time::Delta(), disc.radius}; }
};

void Navigation::Step(Phase phase) {
    if (phase != Phase::Navigation || Time::Delta() <= 0) return;
    std::vector<Walker> walkers;
    for (NavigationAgent* agent : _agents) {
        const Node& node = agent->GetNode();
        if (IsOnFloor(node)) walkers.push_back({*agent, DiscOf(node, agent->radius), agent->_velocity});
    }
    if (walkers.empty()) return;

    const std::vector<Disc> obstacles = StandingObstacles();
    for (const Walker& walker : walkers) Steer(walker, walkers, obstacles);
    for (const Walker& walker : walkers) Move(walker, Crowding(walker, walkers, obstacles));
}

std::optional<NavigationMesh::Route> Navigation::FindRoute(const Node& from, const Vec2& to) const {
    return IsOnFloor(from) ? _mesh->FindRoute(OnPlan(from.Position()), to) : std::nullopt;
}

bool Navigation::IsOnFloor(const Node& node) const {
    return _mesh && std::abs(node.Position().y - _mesh->GetNode().Position().y) <= FLOOR_REACH;
}

std::vector<Disc> Navigation::StandingObstacles() const {
    std::vector<Disc> discs;
    for (const NavigationObstacle* obstacle : _obstacles) {
        const Node& node = obstacle->GetNode();
        const auto* agent = node.Get<NavigationAgent>();
        if (!IsOnFloor(node) || (agent && agent->IsActiveAndEnabled())) continue;
        discs.push_back(DiscOf(node, agent ? agent->radius : obstacle->radius));
    }
    return discs;
}

void Navigation::Steer(const Walker& walker, const std::vector<Walker>& walkers,
                       const std::vector<Disc>& obstacles) const {
    NavigationAgent& agent = walker.agent;
    if (!agent._destination) return;
    const Vec2& position = walker.disc.center;

    // Grown by the agent's radius, so that the agent can be treated as a point.
    std::vector<Disc> blockers;
    for (const Disc& disc : obstacles) blockers.push_back({disc.center, disc.radius + walker.disc.radius});
    const auto route = FindRoute(agent.GetNode(), NearestFreePoint(*agent._destination, position, blockers));
    agent._remainingDistance = route ? route->length : 0;
    if (agent._remainingDistance <= std::max(agent.stoppingDistance, ARRIVED_DISTANCE)) {
        agent._velocity = {};
        return;
    }

    const Vec2& corner = route->corners.front();
    for (const Walker& other : walkers) {
        const Disc disc{other.disc.center, other.disc.radius + walker.disc.radius};
        const bool isNear = glm::distance(disc.center, position) < disc.radius * NOTICE_RANGE;
        const bool givesWay = other.agent.priority > agent.priority || glm::dot(other.velocity, corner - position) > 0;
        if (&other != &walker && isNear && !givesWay) blockers.push_back(disc);
    }
    const Vec2 heading = HeadingRound(position, corner, blockers, agent._detourSide);
    const float speed = std::min(agent.speed, std::sqrt(2 * agent.acceleration * route->length));
    agent._velocity += Limited(heading * speed - agent._velocity, agent.acceleration * Time::Delta());
    agent._velocity = Limited(agent._velocity, route->length / Time::Delta());
}

// How far the agent would have to move to be clear of everything that it must give way to.
Vec2 Navigation::Crowding(const Walker& walker, const std::vector<Walker>& walkers,
                          const std::vector<Disc>& obstacles) {
    Disc disc = walker.Intended();
    const Vec2 start = disc.center;
    for (const Walker& other : walkers) {
        if (&other == &walker || other.agent.priority > walker.agent.priority) continue;
        const float share = other.agent.priority == walker.agent.priority ? 0.5f : 1;
        // Both are in one list, so this is their order in it.
        const Vec2 whenCentred(&walker < &other ? -1 : 1, 0);
        disc.center += Escape(walker.Intended(), other.Intended(), whenCentred) * share;
    }
    for (const Disc& obstacle : obstacles) disc.center += Escape(disc, obstacle, Vec2(1, 0));
    return disc.center - start;
}

void Navigation::Move(const Walker& walker, const Vec2& push) const {
    NavigationAgent& agent = walker.agent;
    const float seconds = Time::Delta();
    const float speed = glm::length(agent._velocity);
    const Vec2& from = walker.disc.center;
    const float pace = std::max(speed, PUSH_SPEED) * seconds;
    const Vec2 step = Limited(agent._velocity * seconds + push, pace);
    const Vec2 to = step == Vec2() ? from : _mesh->Slide(from, from + step);

    Node& node = agent.GetNode();
    if (to != from) node.SetPosition({to.x, node.Position().y, to.y});
    if (speed > 0) TurnTowards(node, agent._velocity, agent.angularSpeed * seconds);

    const bool isStuck = agent._detourSide != 0 && glm::distance(from, to) < speed * seconds * STUCK_SHARE;
    agent._stuckSeconds = isStuck ? agent._stuckSeconds + seconds : 0;
    if (agent._stuckSeconds >= STUCK_SECONDS) {
        agent._detourSide = -agent._detourSide;
        agent._stuckSeconds = 0;
    }
}

}  // namespace engine
