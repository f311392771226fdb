#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/navigation_mesh.h"
#include "engine/navigation/steering.h"
#include "engine/scene/engine.h"

namespace engine {

class NavigationAgent;
class NavigationObstacle;

// A position seen from above: its x and z.
inline Vec2 OnPlan(const Vec3& position) {
    return {position.x, position.z};
}

// Walks the enabled agents once a tick, before animation, in the order they were enabled. The mesh gives each its
// route; what stands or walks on it is dealt with by steering round it and, failing that, by gentle pushes.
class Navigation : public Service {
private:
    friend class NavigationAgent;
    friend class NavigationMesh;
    friend class NavigationObstacle;

    struct Walker;

    void Step(Phase phase) override;
    std::optional<NavigationMesh::Route> FindRoute(const Node& from, const Vec2& to) const;
    bool IsOnFloor(const Node& node) const;
    std::vector<Disc> StandingObstacles() const;
    void Steer(const Walker& walker, const std::vector<Walker>& walkers, const std::vector<Disc>& obstacles) const;
    static Vec2 Crowding(const Walker& walker, const std::vector<Walker>& walkers, const std::vector<Disc>& obstacles);
    void Move(const Walker& walker, const Vec2& push) const;

    Handle<NavigationMesh> _mesh;
    std::vector<Handle<NavigationAgent>> _agents;
    std::vector<Handle<NavigationObstacle>> _obstacles;
};

}  // namespace engine
