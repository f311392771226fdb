/*
 * Turns presses into a click event and a dip that is worked out from the held flag and the release
 * time whenever it is asked for, so nothing has to run each tick.
 */
#include "engine/ui/controls/button.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float RISE_SECONDS = 0.12f;

}  // namespace

void Control::Describe(Fields& fields) {
    fields("interactable", _isInteractable);
}

float Button::Dip() const {
    if (!_dips) return 0;
    // Let go 0.03 seconds ago, the button gives 1 - 0.03 / 0.12 = 0.75.
    return _isHeld ? 1 : 1 - Clamp01(static_cast<float>(Time::PreciseRealNow() - _releasedAt) / RISE_SECONDS);
}

void Button::OnPointerDown(const PointerEvent&) {
    _isHeld = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_isHeld, false)) _releasedAt = Time::PreciseRealNow();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("dips", _dips);
}

void Button::OnDisable() {
    _isHeld = false;
}

}  // namespace engine
