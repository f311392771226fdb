#pragma once

#include <cstdint>
#include <deque>

#include "arena/windows/overlay/leaderboard.h"
#include "arena/windows/overlay/match_clock.h"
#include "arena/windows/overlay/rookie_notices.h"
#include "engine/tween/tween.h"
#include "framework/windows/ui_base_window.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// The display of a running match: the clock, the leaderboard, who has killed whom, and the hints for newcomers. The
// match refreshes it with an EGameInfoAction.
class UIGameInfo : public framework::UIBaseWindow {
private:
    struct KillNoteInfo {
        uint64_t killerId = 0;
        uint64_t deaderId = 0;
    };

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void OnHide() override { _killNoteTween.Kill(); }
    void RefreshImpl() override;
    void UpdateImpl() override;

    void AddKillNote();
    void ShowKillNote(KillNoteInfo note);
    void ShowDeveloperToggles();

    MatchClock _clock;
    Leaderboard _leaderboard;
    RookieNotices _notices;

    engine::Handle<engine::CanvasGroup> _killNotice;
    std::deque<KillNoteInfo> _killNoteInfos;
    // It runs for as long as a note is showing.
    engine::Tween _killNoteTween;
};

}  // namespace game
