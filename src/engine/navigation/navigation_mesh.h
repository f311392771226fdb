#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

// Where the middle of an agent may go: a level floor at this node's height, made of rectangles around the node's
// position, less others that are blocked. A scene has one; it is built when it is enabled. Points on it are
// (x, z) in the world.
//
//     NavigationMesh:
//       floors: [{center: [0, 260], size: [60, 700]}]     # x and z
//       blocks: [{center: [0, -40], size: [30, 30]}]
class NavigationMesh : public Component {
public:
    struct Route {
        // The corners to walk by, without the start. The last is the destination, or the nearest reachable point.
        std::vector<Vec2> corners;
        float length = 0;
    };

    NavigationMesh();
    ~NavigationMesh() override;

    // Nothing when `from` is off the mesh.
    std::optional<Route> FindRoute(const Vec2& from, const Vec2& to);
    // Where a short step ends when it slides along the edges. One that starts off the mesh goes nowhere.
    Vec2 Slide(const Vec2& from, const Vec2& to);

    void Describe(Fields& fields) override;

private:
    struct Area {
        Vec2 center;
        Vec2 size;

        void Describe(Fields& fields);
    };
    class Surface;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Area> _floors;
    std::vector<Area> _blocks;
    std::unique_ptr<Surface> _surface;
};

}  // namespace engine
