#pragma once

#include <deque>
#include <optional>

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
    struct Copy {
        Geometry shape;
        Bounds bounds;
        float age = 0;
    };

    void LateUpdate() override;
    bool HasMovedFrom(const Vec3& position) const;
    void LeaveCopy();

    // Oldest first.
    std::deque<Copy> _copies;
    std::optional<Vec3> _lastPosition;
};

}  // namespace engine
