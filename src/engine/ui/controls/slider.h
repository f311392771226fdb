#pragma once

#include "engine/base/objects/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class RectTransform;

// A value from 0 to 1, shown from left to right. The fill is stretched over that share of its parent, or filled by it
// if it is a filled image, and the handle is anchored at that point of its parent.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    // Raised by every change, also one made in code.
    Event<float> onValueChanged;

    float GetValue() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    // A slider without a handle only shows progress, and lets the pointer through.
    bool WantsPointer() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float _value = 0;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
};

}  // namespace engine
