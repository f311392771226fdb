/*
 * Fits canvases to the screen, converts between screen and rectangle space, and judges whether a
 * node can be seen. Only the outermost canvas of a tree registers as a painter and fits itself;
 * one nested under another leaves its pose alone. The scaler supplies the pixels per canvas unit,
 * from which FitScreen derives size, scale and position. The conversions go through the camera of
 * that outermost canvas, or treat screen and world as one when it has none.
 */
#include "engine/ui/canvas/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float FAINTEST_VISIBLE = 0.01f;

// Depth plays no part on a canvas, so only x and y are solved for. Nothing when the node has no area.
std::optional<Vec2> FindLocalPoint(const Node& node, const Vec2& screen, const Camera* camera) {
    const Vec2 world = camera ? Vec2(camera->ScreenToWorldPoint(Vec3(screen, 0))) : screen;
    const Mat4& pose = node.WorldMatrix();
    const auto cross = [](const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; };
    // Twice the signed area scale is not needed, only the cross product of the node's x and y
    // axes. It is zero when they are parallel or one has no length, and isnormal also turns away
    // NaN and infinity.
    const float area = cross(pose[0], pose[1]);
    if (!std::isnormal(area)) return std::nullopt;
    const Vec2 offset = world - Vec2(pose[3]);
    // Solves offset = x * right + y * up by Cramer's rule. With both axes scaled by 2 and an
    // offset of (10, 20), the area is 4, and the point is (20, 40) / 4 = (5, 10).
    return Vec2(cross(offset, pose[1]), cross(pose[0], offset)) / area;
}

const Camera* CameraOf(const RectTransform& rect) {
    const Canvas* canvas = Canvas::Of(rect.GetNode());
    return canvas ? canvas->GetCamera() : nullptr;
}

}  // namespace

Camera* Canvas::GetCamera() const {
    return _camera;
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    FitScreen();
}

RectTransform& Canvas::GetRect() const {
    return GetNode().GetOrAdd<RectTransform>();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = GetNode().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::FitScreen() {
    Node& node = GetNode();
    if (Of(node) != this) return;
    const Vec2 size = Screen::Size() / ScaleFactor();
    // The size is set first because LocalRect is read below to place the canvas.
    GetRect().SetSize(size);
    float unit = ScaleFactor();
    Vec3 center(Screen::Size() / 2.0f, 0);
    if (_camera) {
        // The orthographic size is half the height of the view, so twice that is spread over the
        // canvas height. A size of 5 and a canvas 2000 high give 0.005 world units each.
        unit = 2 * _camera->orthographicSize / size.y;
        center = _camera->GetNode().Position() + FORWARD * _planeDistance;
    }
    node.SetLocalScale(unit);
    // Puts the middle of the rectangle, not its pivot, at the centre. On a 540 by 960 overlay at
    // scale 0.5 with its pivot in the lower left corner, the local centre is (540, 960), so the
    // node lands at (0, 0).
    node.SetPosition(center - Vec3(GetRect().LocalRect().Center() * unit, 0));
}

Canvas* Canvas::Of(const Node& node) {
    // Parents are asked first, so the canvas nearest the root wins over any below it.
    Canvas* outer = node.Parent() ? Of(*node.Parent()) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases;
    for (Painter* painter : Use<RenderWorld>().Painters()) {
        if (auto* canvas = dynamic_cast<Canvas*>(painter)) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        const Camera* camera = canvas->GetCamera();
        // False sorts before true, so canvases with a camera come below the overlays. Camera order
        // outweighs sorting order, and canvases equal in all three keep the painters' order.
        return std::tuple(!camera, camera ? camera->order : 0, canvas->SortingOrder());
    });
    return canvases;
}

void Canvas::Describe(Fields& fields) {
    fields("camera", _camera);
    fields("planeDistance", _planeDistance);
    fields("sortingOrder", _sortingOrder);
}

void Canvas::OnEnable() {
    if (Of(GetNode()) != this) return;
    Use<Pointer>();
    Use<RenderWorld>().AddPainter(this);
    FitScreen();
}

void Canvas::OnDisable() {
    // Also reached by a nested canvas that was never added, through OnHierarchyChanged.
    if (auto* world = FindService<RenderWorld>()) world->RemovePainter(this);
}

void Canvas::OnHierarchyChanged() {
    // A new parent can make an outermost canvas nested or the reverse, so it is taken out and then
    // added again only if it still qualifies. Removing it first avoids a double entry.
    OnDisable();
    if (IsActiveAndEnabled()) OnEnable();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // The clamp keeps the value apart from AUTOMATIC, so after this call the choice is no longer
    // automatic.
    _match = Clamp01(match);
    if (auto* canvas = GetNode().Get<Canvas>()) canvas->FitScreen();
}

float CanvasScaler::MatchWidthOrHeight() const {
    const Vec2 ratios = Screen::Size() / _referenceResolution;
    // Takes the axis with the smaller ratio, so the whole reference fits. A 1080 by 2400 screen
    // against 1080 by 1920 has ratios 1 and 1.25, so match is 0, the scale is 1 and the canvas
    // grows to 2400 high.
    return _match != AUTOMATIC ? _match : (ratios.y < ratios.x ? 1 : 0);
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratios = Screen::Size() / _referenceResolution;
    const float match = MatchWidthOrHeight();
    // A weighted geometric mean: ratios of 2 and 0.5 at a match of 0.5 cancel out to 1.
    return std::pow(ratios.x, 1 - match) * std::pow(ratios.y, match);
}

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", _referenceResolution);
    fields("match", _match);
    fields.Require(_referenceResolution.x > 0 && _referenceResolution.y > 0, "the reference resolution has no area");
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("takesPointer", _takesPointer);
}

Vec2 WorldToScreen(const Camera* camera, const Vec3& world) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Vec2 ScreenToLocal(const RectTransform& rect, const Vec2& screen, const Camera* camera) {
    // Zero is also a valid point, so a caller that must tell the two apart should use
    // ContainsScreenPoint, which is false without an area.
    return FindLocalPoint(rect.GetNode(), screen, camera).value_or(Vec2());
}

Vec2 ScreenToLocal(const RectTransform& rect, const Vec2& screen) {
    return ScreenToLocal(rect, screen, CameraOf(rect));
}

bool ContainsScreenPoint(const RectTransform& rect, const Vec2& screen, const Camera* camera) {
    const std::optional<Vec2> local = FindLocalPoint(rect.GetNode(), screen, camera);
    return local && rect.LocalRect().Contains(*local);
}

Rect ScreenRect(const RectTransform& rect) {
    const Camera* camera = CameraOf(rect);
    Bounds box;
    // A rotated rectangle gets a box larger than itself, so tests against this box are generous.
    for (const Vec3& corner : rect.WorldCorners()) box.Add(Vec3(WorldToScreen(camera, corner), 0));
    return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

bool IsOnScreen(const Node& node) {
    const auto* rect = node.Get<RectTransform>();
    const Canvas* canvas = Canvas::Of(node);
    if (!rect || !node.IsActiveInHierarchy() || !canvas || !canvas->IsActiveAndEnabled()) return false;

    Rect seen = Intersection(ScreenRect(*rect), {0, 0, Screen::Size().x, Screen::Size().y});
    float alpha = 1;
    for (const Node* above = &node; above; above = above->Parent()) {
        // Group alphas multiply up to the root: 0.1 inside 0.05 gives 0.005, which counts as faded
        // out. IsEnabled is enough, since the node was found active in its hierarchy.
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled()) alpha *= group->Alpha();
        const auto* mask = above->Get<RectMask>();
        const auto* frame = above->Get<RectTransform>();
        if (mask && mask->IsEnabled() && frame) seen = Intersection(seen, ScreenRect(*frame));
    }
    return alpha >= FAINTEST_VISIBLE && seen.width > 0 && seen.height > 0;
}

}  // namespace engine
