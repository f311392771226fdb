#pragma once

#include <deque>
#include <string>

#include "framework/windows/ui_base_window.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Tells the player what happened, one message at a time, above every other window. It is open from start-up on and
// takes no input. A message is a refresh with the text as "content".
class UIGameNotice : public framework::UIBaseWindow {
private:
    static constexpr float HOLD_SECONDS = 4;
    static constexpr float FADE_SECONDS = 1;

    void AwakeImpl() override;
    void RefreshImpl() override;
    void UpdateImpl() override { CheckNotice(); }

    void CheckNotice();
    void ShowNotice(std::string content);

    engine::Handle<engine::CanvasGroup> _noticeCanvasGroup;
    engine::Handle<engine::Text> _txtNotice;
    std::deque<std::string> _notices;
    // Empty between two messages.
    std::string _curNoticeContent;
    bool _showing = false;
};

}  // namespace game
