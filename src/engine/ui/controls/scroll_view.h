#pragma once

#include "engine/base/objects/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class RectTransform;

// Lets the player drag a content rectangle about behind a viewport. The content coasts after a flick and springs back
// from beyond its ends, on real time, so also in a pause.
class ScrollView : public Component, public DragHandler {
public:
    // Raised late in every tick in which the content has moved or changed size, whoever did it.
    Event<> onScrolled;

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    void SetAxes(bool horizontal, bool vertical);

    // In canvas units a second.
    const Vec2& Velocity() const { return _velocity; }
    void SetVelocity(const Vec2& velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void Describe(Fields& fields) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform& Viewport() const;
    Vec2 Axes() const;
    Vec2 Overshoot(const Vec2& position) const;
    void Coast(float deltaTime);

    Handle<RectTransform> _content;
    // The view's own rectangle when there is none.
    Handle<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _isElastic = true;
    // The share of its speed that coasting content keeps after a second.
    float _deceleration = 0.135f;

    Vec2 _velocity;
    bool _isDragging = false;
    Vec2 _grabbedPoint;
    Vec2 _grabbedPosition;
    Vec2 _lastPosition;
    Vec2 _lastSize;
};

}  // namespace engine
