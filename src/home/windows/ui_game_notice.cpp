/*
 * Queues messages and shows them one after another. RefreshImpl adds a text, CheckNotice takes the
 * next one as soon as _showing is clear, and ShowNotice holds it for four seconds, fades it for
 * one and then resets the state.
 */
#include "home/windows/ui_game_notice.h"

#include <algorithm>

#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"

namespace game {

using namespace engine;
using namespace framework;

void UIGameNotice::AwakeImpl() {
    _noticeCanvasGroup = Child<CanvasGroup>("notice_panel");
    _txtNotice = Child<Text>("notice_panel/txt_note");
    if (_noticeCanvasGroup) _noticeCanvasGroup->SetAlpha(0);
}

void UIGameNotice::RefreshImpl() {
    if (!_uiParam) return;
    std::string content;
    // A text that is on screen or already waiting is dropped, so repeated clicks do not pile up
    // the same message. Once it has faded, it can be queued again.
    if (TryGetParam("content", content) && content != _curNoticeContent && !std::ranges::count(_notices, content)) {
        _notices.push_back(std::move(content));
    }
    GetNode().SetAsLastSibling();
}

void UIGameNotice::CheckNotice() {
    if (_showing || _notices.empty()) return;
    ShowNotice(std::move(_notices.front()));
    _notices.pop_front();
}

void UIGameNotice::ShowNotice(std::string content) {
    if (!_noticeCanvasGroup) return;
    _showing = true;
    _curNoticeContent = std::move(content);
    _noticeCanvasGroup->SetAlpha(1);
    Util::SetText(_txtNotice, _curNoticeContent);
    Sequence(*this).Wait(HOLD_SECONDS).Append(TweenAlpha(*_noticeCanvasGroup, 0, FADE_SECONDS)).Call([this] {
        _showing = false;
        _curNoticeContent.clear();
    });
}

}  // namespace game
