/*
 * Turns the game's window calls into work for the UI manager. Show, Refresh and Hide each send it
 * one event with the window's name, while IsShowing and CloseAllButNotices call it directly.
 */
#include "core/windows/windows.h"

#include "core/global.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace framework;

void Windows::Show(std::string_view window, OptionalParam param) {
    Global::UIManager()->SendEvent(EUIOption::Show, window, std::move(param));
}

void Windows::Refresh(std::string_view window, OptionalParam param) {
    Global::UIManager()->SendEvent(EUIOption::Refresh, window, std::move(param));
}

void Windows::Hide(std::string_view window) {
    Global::UIManager()->SendEvent(EUIOption::Hide, window);
}

bool Windows::IsShowing(std::string_view window) {
    return Global::UIManager()->IsViewShowing(window);
}

// Goes out as a Refresh, not a Show, with the text under "content".
void Windows::Notice(std::string_view content) {
    Refresh(DefineUIName::UI_GAME_NOTICE, UIParam::Require("content", content));
}

void Windows::CloseAllButNotices() {
    Global::UIManager()->CloseAll({DefineUIName::UI_GAME_NOTICE, DefineUIName::UI_CONNECTING});
}

}  // namespace game
