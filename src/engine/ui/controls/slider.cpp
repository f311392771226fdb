/*
 * Turns a pointer position into a value from 0 to 1 and shows it. A press and a drag both end in
 * SetValue, which clamps, redraws and then raises the event if the value differs; the silent
 * setter does the same without the event.
 */
#include "engine/ui/controls/slider.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN differs even from itself, so if it were kept, every call would count as a change.
    _value = std::isnan(value) ? 0 : Clamp01(value);
    ShowValue();
}

bool Slider::WantsPointer() const {
    return _handle;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node* parent = _handle->GetNode().Parent();
    const auto* track = parent ? parent->Get<RectTransform>() : nullptr;
    if (!track) return;
    const Rect rect = track->LocalRect();
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75.
    SetValue(InverseLerp(rect.x, rect.Max().x, ScreenToLocal(*track, event.position).x));
}

void Slider::Describe(Fields& fields) {
    fields("value", _value);
    fields("fill", _fill);
    fields("handle", _handle);
    fields.Require(_value >= 0 && _value <= 1, "a slider's value goes from 0 to 1");
}

void Slider::ShowValue() {
    if (_handle) _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
    if (!_fill) return;
    auto* image = _fill->GetNode().Get<Image>();
    // The rectangle keeps its size here, and the image cuts its own mesh.
    if (image && image->GetMode() == Image::Mode::Filled) return image->SetFillAmount(_value);
    _fill->SetAnchors({0, _fill->AnchorMin().y}, {_value, _fill->AnchorMax().y});
}

}  // namespace engine
