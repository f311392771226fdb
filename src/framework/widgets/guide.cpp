#include "framework/widgets/guide.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

namespace framework {

using namespace engine;

namespace {

constexpr std::string_view HOLE_CENTER = "_Center";
constexpr std::string_view HOLE_RADIUS = "_Silder";

}  // namespace

void EventPermeate::OnPointerDown(const PointerEvent& event) {
    _pressed = IsOverTarget(event) ? target : nullptr;
    if (_pressed) Pointer::SendDown(*_pressed, event);
}

// Wherever the pointer has got to, or a button that it slid off would stay held down.
void EventPermeate::OnPointerUp(const PointerEvent& event) {
    if (Node* pressed = std::exchange(_pressed, nullptr)) Pointer::SendUp(*pressed, event);
}

void EventPermeate::OnPointerClick(const PointerEvent& event) {
    if (IsOverTarget(event)) Pointer::SendClick(*target, event);
}

bool EventPermeate::IsOverTarget(const PointerEvent& event) const {
    return target && std::ranges::count(Pointer::ElementsAt(event.position), target.Get()) > 0;
}

Vec2 Guide::Init(RectTransform* tar, Canvas* canvas) {
    _target = canvas ? tar : nullptr;
    GetNode().GetOrAdd<EventPermeate>().target = _target ? &_target->GetNode() : nullptr;
    auto& image = GetNode().GetOrAdd<Image>();
    image.SetTakesPointer(true);
    _material = image.GetMaterial();
    if (!_target) {
        if (_material) _material->SetFloat(HOLE_RADIUS, 0);
        return {};
    }

    const auto corners = tar->WorldCorners();
    _diameter = glm::distance(WordToCanvasPos(*canvas, corners[0]), WordToCanvasPos(*canvas, corners[2])) / 2;
    const Vec2 center = WordToCanvasPos(*canvas, tar->WorldCenter());
    if (_material) _material->SetVector(HOLE_CENTER, Vec4(center, 0, 0));
    for (const Vec3& corner : canvas->GetRect().WorldCorners()) {
        _current = std::max(_current, glm::distance(WordToCanvasPos(*canvas, corner), center));
    }
    SetSilder(0);
    return center;
}

void Guide::Update() {
    if (!_target) return;
    const float radius = SmoothDamp(_current, _diameter, _yVelocity, SMOOTH_SECONDS, Time::Delta());
    if (Approximately(radius, _current)) return;
    _current = radius;
    SetSilder(0);
}

void Guide::SetSilder(float value) {
    if (_material) _material->SetFloat(HOLE_RADIUS, _current + value);
}

// Our canvases have no camera on their own node, and without one the point is taken as a point of the world.
Vec2 Guide::WordToCanvasPos(const Canvas& canvas, const Vec3& world) {
    return ScreenToLocal(canvas.GetRect(), Vec2(world), canvas.GetNode().Get<Camera>());
}

}  // namespace framework
