#pragma once

#include <string_view>

#include "config/constants/define_ui_name.h"
#include "framework/windows/ui_param.h"

namespace game {

// The game's everyday calls to the window manager. A window is named by its DefineUIName.
struct Windows {
    static void Show(std::string_view window, framework::OptionalParam param = {});
    static void Refresh(std::string_view window, framework::OptionalParam param = {});
    static void Hide(std::string_view window);
    // True also while it is loading.
    static bool IsShowing(std::string_view window);
    // Tells the player something in the notice window.
    static void Notice(std::string_view content);
    // Clears the screen for a fight. The notice and connecting windows stay.
    static void CloseAllButNotices();
};

}  // namespace game
