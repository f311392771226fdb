#include "engine/ui/controls/scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float SPRING_SECONDS = 0.1f;
// Slower content stops, and content nearer to an end than this is put there.
constexpr float LEAST_SPEED = 1;
constexpr float LEAST_OVERSHOOT = 0.01f;
// How quickly the measured speed follows the finger, per second.
constexpr float SPEED_TRACKING = 15;
constexpr float SPEED_PER_NOTCH = 700;
constexpr float STRETCH_RESISTANCE = 0.55f;

// How far content follows a finger that is `overshoot` beyond its end: ever less, and never a whole view.
float Stretched(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    return std::copysign(viewSize - viewSize / (std::abs(overshoot) * STRETCH_RESISTANCE / viewSize + 1), overshoot);
}

}  // namespace

RectTransform* ScrollView::Content() const {
    return _content;
}

void ScrollView::SetContent(RectTransform* content) {
    _content = content;
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!_content) return;
    _isDragging = true;
    // Counted from the press, so that the content makes up for the way that the drag took to start.
    _grabbedPoint = ScreenToLocal(Viewport(), event.pressPosition);
    _grabbedPosition = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging || !_content) return;
    Vec2 position = _grabbedPosition + (ScreenToLocal(Viewport(), event.position) - _grabbedPoint) * Axes();
    const Vec2 overshoot = Overshoot(position);
    position -= overshoot;
    for (int axis = 0; axis < 2 && _isElastic; ++axis) {
        position[axis] += Stretched(overshoot[axis], Viewport().Size()[axis]);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnWheel(float notches) {
    _velocity += (_vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * SPEED_PER_NOTCH;
}

void ScrollView::Describe(Fields& fields) {
    fields("content", _content);
    fields("viewport", _viewport);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("elastic", _isElastic);
    fields("deceleration", _deceleration);
    fields.Require(_deceleration >= 0 && _deceleration < 1, "the deceleration goes from 0 to below 1");
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    LayoutRule::ApplyPending();
    const float deltaTime = Time::RealDelta();
    if (_isDragging) {
        const Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / deltaTime;
        _velocity = Lerp(_velocity, speed, SPEED_TRACKING * deltaTime);
    } else {
        Coast(deltaTime);
    }
    if (_content->AnchoredPosition() == _lastPosition && _content->Size() == _lastSize) return;
    _lastPosition = _content->AnchoredPosition();
    _lastSize = _content->Size();
    onScrolled.Raise();
}

RectTransform& ScrollView::Viewport() const {
    return _viewport ? *_viewport : GetNode().GetOrAdd<RectTransform>();
}

Vec2 ScrollView::Axes() const {
    return Vec2(_horizontal, _vertical);
}

// How far beyond its ends the content would be at that anchored position. It is worked out from local poses alone, so
// that it holds while the window is being scaled up from nothing.
Vec2 ScrollView::Overshoot(const Vec2& position) const {
    const Rect view = Viewport().LocalRect();
    const Node* viewNode = &Viewport().GetNode();
    Vec2 pivot = position - _content->AnchoredPosition();
    for (const Node* node = &_content->GetNode(); node && node != viewNode; node = node->Parent()) {
        pivot += Vec2(node->LocalPosition());
    }
    // Content smaller than the view counts as just as large, so it rests against the side that its pivot is on.
    const Vec2 size = glm::max(_content->Size(), view.Size());
    const Vec2 min = pivot - size * _content->Pivot();
    return (glm::max(min - view.Min(), Vec2(0)) + glm::min(min + size - view.Max(), Vec2(0))) * Axes();
}

void ScrollView::Coast(float deltaTime) {
    const Vec2 start = _content->AnchoredPosition();
    const Vec2 overshoot = Overshoot(start);
    Vec2 position = start;
    _velocity *= Axes();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = _velocity[axis];
        if (_isElastic && std::abs(overshoot[axis]) > LEAST_OVERSHOOT) {
            const float left = SmoothDamp(overshoot[axis], 0, speed, SPRING_SECONDS, deltaTime);
            const bool arrives = std::abs(left) <= LEAST_OVERSHOOT;
            position[axis] += (arrives ? 0 : left) - overshoot[axis];
            if (arrives) speed = 0;
        } else {
            speed *= std::pow(_deceleration, deltaTime);
            if (std::abs(speed) < LEAST_SPEED) speed = 0;
            position[axis] += speed * deltaTime;
        }
    }
    if (const Vec2 beyond = Overshoot(position); !_isElastic && glm::length(beyond) > LEAST_OVERSHOOT) {
        position -= beyond;
        StopMovement();
    }
    if (position != start) _content->SetAnchoredPosition(position);
}

}  // namespace engine
