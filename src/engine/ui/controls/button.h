#pragma once

#include "engine/base/objects/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

// What the player can operate.
class Control : public Component {
public:
    // One that is not interactable still stops the pointer, and is drawn grey with everything under it.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    void Describe(Fields& fields) override;

private:
    bool _isInteractable = true;
};

// Dips while it is held. The dip is only drawn, so it never disturbs a tween of the node.
class Button : public Control, public PressHandler, public ClickHandler {
public:
    Event<> onClick;

    // From 0 at rest to 1 when fully down.
    float Dip() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnDisable() override;

    bool _dips = true;
    bool _isHeld = false;
    double _releasedAt = -1;
};

}  // namespace engine
