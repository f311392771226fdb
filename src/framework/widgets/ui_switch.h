#pragma once

#include "engine/base/objects/event.h"
#include "engine/scene/component.h"

namespace framework {

// Shows one of two nodes.
//
//     UISwitch: {on: img_on, off: img_off}
class UISwitch : public engine::Component {
public:
    bool IsOn() const { return _on; }
    // Tells no listener.
    void SetOn(bool isOn);

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Node> on;
    engine::Handle<engine::Node> off;

private:
    bool _on = false;
};

// A switch that the button on its node flips.
class UIToggle : public UISwitch {
public:
    // It hears the new state after each click. Make it with Bind.
    engine::ListenerId AddEventListener(std::function<void(bool)> listener);
    void RemoveEventListener(engine::ListenerId listener) { _onValueChange.Remove(listener); }
    void RemoveAllListeners() { _onValueChange.Clear(); }

private:
    void Awake() override;
    void OnClick();

    engine::Event<bool> _onValueChange;
};

}  // namespace framework
