/*
 * Counts taps on one button: the first opens a time window, and each further tap inside it closes
 * the other windows. UpdateImpl ends that time by setting the count back to zero.
 */
#include "core/developer/ui_test_record.h"

#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "engine/scene/time.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr double SECOND_TAP_SECONDS = 15;

}  // namespace

void UITestRecord::AwakeImpl() {
    UIBaseWindow::OnClick("btn_click", &UITestRecord::OnClick);
}

void UITestRecord::OnClick() {
    if (++_clickCount == 1) {
        _startClickTime = Time::PreciseRealNow();
    } else {
        Global::UIManager()->CloseAll({DefineUIName::UI_JOYSTICK, DefineUIName::UI_GAME_NOTICE});
    }
}

void UITestRecord::UpdateImpl() {
    // Repeated in each update, because a window added later would otherwise lie on top.
    GetNode().SetAsLastSibling();
    // Measured from the first tap, and later taps don't extend it. A second tap after 14 seconds
    // clears the screen; after 16 it counts as a first one.
    if (_clickCount > 0 && Time::PreciseRealNow() - _startClickTime > SECOND_TAP_SECONDS) _clickCount = 0;
}

}  // namespace game
