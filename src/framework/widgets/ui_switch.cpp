/*
 * Keeps exactly one of two nodes showing; the toggle's click inverts the stored state, redraws
 * through SetOn and then tells the listeners.
 */
#include "framework/widgets/ui_switch.h"

#include "engine/assets/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/util.h"

namespace framework {

using namespace engine;

void UISwitch::SetOn(bool isOn) {
    _on = isOn;
    Util::SetActive(on, isOn);
    Util::SetActive(off, !isOn);
}

void UISwitch::Describe(Fields& fields) {
    fields("on", on);
    fields("off", off);
}

ListenerId UIToggle::AddEventListener(std::function<void(bool)> listener) {
    return _onValueChange.Add(std::move(listener));
}

void UIToggle::Awake() {
    Util::AddButtonClickEventListener(GetNode().Get<Button>(), Bind(this, &UIToggle::OnClick), true);
    // Re-applies the state already held, so that both nodes agree with it before the first click.
    SetOn(IsOn());
}

void UIToggle::OnClick() {
    SetOn(!IsOn());
    _onValueChange.Raise(IsOn());
}

}  // namespace framework
