/*
 * Measures what a 3D view shows and compares it with a frame of the interface. DrawnRect() finds
 * the camera that shares the view's texture, bounds the rendered vertices in viewport coordinates
 * and maps these through the view's corners into another node's space, where LiesWithin() can
 * judge them.
 */
#include "support/checks/views_fit.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/paths.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "framework/widgets/ui_3d_effect.h"

namespace test {

using namespace engine;

namespace {

// The rig whose camera draws into the view's texture.
const Camera* CameraOf(const framework::UI3DEffect& view) {
    // Without this, a camera that has no target would match a view that has none.
    if (!view.RenderTarget()) return nullptr;
    for (const Node* rig : drive::FindAll("ui_effect_render_object")) {
        const auto* camera = rig->Get<Camera>();
        if (camera && camera->target == view.RenderTarget() && rig->IsActiveInHierarchy()) return camera;
    }
    return nullptr;
}

// From 0 to 1 across the view, as its camera sees it.
std::optional<Rect> ViewportBounds(const Camera& camera) {
    // Inverted infinities let the first vertex set both ends. If no vertex comes, low stays above
    // high, which means nothing is drawn.
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Renderer* renderer : camera.GetNode().GetAllInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled() || !renderer->GetMaterial()) continue;
        Geometry geometry;
        renderer->AppendGeometry(geometry, camera.GetNode().Rotation());
        for (const Vertex& vertex : geometry.vertices) {
            const Vec2 point(camera.WorldToViewportPoint(vertex.position));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    if (low.x > high.x) return std::nullopt;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

std::optional<Rect> DrawnRect(const framework::UI3DEffect& view, const Node& space, bool isCut) {
    const Camera* camera = CameraOf(view);
    std::optional<Rect> shown = camera ? ViewportBounds(*camera) : std::nullopt;
    if (!shown) return std::nullopt;
    Vec2 low = shown->Min(), high = shown->Max();
    // Bounds from -0.2 to 0.5 become 0 to 0.5. An object wholly outside shrinks to no width or
    // height at the edge, but still yields a rectangle.
    if (isCut) {
        low = glm::clamp(low, Vec2(0), Vec2(1));
        high = glm::clamp(high, Vec2(0), Vec2(1));
    }
    // Bottom left and top right, in the other part's space.
    const auto corners = view.GetNode().Get<RectTransform>()->WorldCorners();
    const Vec2 from(space.InverseTransformPoint(corners[0]));
    const Vec2 to(space.InverseTransformPoint(corners[2]));
    // Works per axis, so the view's sides must be parallel to the axes of the space. With corners
    // at 100 and 300, a low of 0.25 lands at 150.
    const Vec2 min = from + (to - from) * low, max = from + (to - from) * high;
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

testing::AssertionResult LiesWithin(const Rect& rect, const Node& frame, float margin) {
    const Rect own = frame.Get<RectTransform>()->LocalRect();
    const Vec2 low = own.Min() + Vec2(margin), high = own.Max() - Vec2(margin);
    // Touching the limit still counts as within. A frame from 0 to 100 with a margin of 10 allows
    // 10 to 90.
    if (rect.x >= low.x && rect.y >= low.y && rect.x + rect.width <= high.x && rect.y + rect.height <= high.y) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format(
               "[{:.0f}, {:.0f}] to [{:.0f}, {:.0f}] reaches past [{:.0f}, {:.0f}] to [{:.0f}, {:.0f}] of {}", rect.x,
               rect.y, rect.x + rect.width, rect.y + rect.height, low.x, low.y, high.x, high.y, frame.Path());
}

}  // namespace test
