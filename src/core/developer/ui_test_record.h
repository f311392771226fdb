#pragma once

#include "framework/windows/ui_base_window.h"

namespace game {

// A button on top of everything in the build for recording videos. Two taps clear the screen of all windows but the
// joystick and the notices.
class UITestRecord : public framework::UIBaseWindow {
public:
    void OnClick();

private:
    void AwakeImpl() override;
    void UpdateImpl() override;

    int _clickCount = 0;
    // The real time of the first tap.
    double _startClickTime = 0;
};

}  // namespace game
