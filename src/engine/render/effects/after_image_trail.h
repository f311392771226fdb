#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/effects/ramp.h"
#include "engine/render/geometry.h"
#include "engine/render/renderer.h"

namespace engine {

// Leaves fading copies of a moving body behind it, at most one a tick. The body is every skinned mesh under the node
// and every mesh on the node itself.
class AfterImageTrail : public Renderer {
public:
    Bounds WorldBounds() const override;
    void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const override;

    // How long a copy lasts, in seconds.
    float duration = 0.5f;
    // A copy is left once the body has moved this far both in the world and on the main camera's screen.
    float minDistance = 0.1f;
    float minPixelDistance = 0;
    Color color;
    Ramp<Color> colorOverTime{{0, WHITE}, {1, WHITE.WithAlpha(0)}};
    // Multiplied by the node's local scale, this is a copy's size next to the body's.
    Vec3 scale{1};

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // A mesh as it stood when the copy was left: bent by those bones, or placed by the one matrix when it is rigid.
    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::vector<Mat4> bones;
        bool isSkinned = false;
    };

    // Its shape is made on first drawing, and only then: many copies fade before a picture is taken.
    struct Copy {
        std::vector<Part> parts;
        Vec3 origin;
        Vec3 factor{1};
        Bounds bounds;
        float age = 0;
        std::optional<Geometry> shape;
    };

    static const Geometry& ShapeOf(Copy& copy);

    void LateUpdate() override;
    bool HasMovedFrom(const Vec3& position) const;
    void LeaveCopy();

    // Oldest first.
    mutable std::deque<Copy> _copies;
    std::optional<Vec3> _lastPosition;
};

}  // namespace engine
