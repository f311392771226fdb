/*
 * Shows one of two error panels, for a missing network or a wrong system time, and stops the game
 * behind it. The "type" parameter picks the panel and the analysis event. The pause is not made in
 * OnShow but by the first update that finds the logo gone, and LetGamePlay undoes it.
 */
#include "core/windows/ui_connecting.h"

#include "config/constants/define_analysis_event_id.h"
#include "core/game_text.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using framework::Util;

namespace {

constexpr GameText NET_ERROR = {200001, "貌似你没有网络啊亲，稍后连上网络再回来玩吧，等你哟~~~"};
constexpr GameText TIME_ERROR = {200002,
                                 "大佬，我猜你似乎大概也许可能是修改了系统时间，没用的，快改回去吧（手动滑稽）"};
constexpr GameText NICE_TRY = {200003, "机智"};

}  // namespace

void UIConnecting::AwakeImpl() {
    _wndNetError = Child("wnd_netError");
    _wndTimeError = Child("wnd_timeError");
}

void UIConnecting::InitStaticLanguage() {
    NET_ERROR.ShowAt(_wndNetError, "img_dlg/txt_netError");
    Util::SetText(_wndNetError, "txt_netErrorTips", "");
    Util::SetActive(Util::FindChild(_wndNetError, "txt_netErrorTips"), false);
    TIME_ERROR.ShowAt(_wndTimeError, "img_dlg/txt_timeError");
    NICE_TRY.ShowAt(_wndTimeError, "txt_jizhi");
}

void UIConnecting::OnShow() {
    // Without the parameter nothing below runs: no event is sent and the window is not marked as
    // showing.
    if (!TryGetParam("type", _errorType)) return;
    RefreshImpl();
    if (_errorType == ESyncRemoteState::TimeError) {
        Global::SDKManager()->SendEvent(DefineAnalysisEventId::GAME_TIME_CHEAT);
    } else if (_errorType == ESyncRemoteState::NetNotReachable) {
        Global::SDKManager()->SendEvent(DefineAnalysisEventId::GAME_NET_ERROR);
    }
    // Cleared on each such show, so that the next update pauses the game again even if an earlier
    // show already did.
    _hasPaused = false;
    Global::StartUp().IsUIConnectingShowing = true;
}

void UIConnecting::RefreshImpl() {
    // Reads the parameter itself, so a refresh without OnShow also picks up a changed type.
    if (!TryGetParam("type", _errorType)) return;
    const bool isTimeError = _errorType == ESyncRemoteState::TimeError;
    // Other types leave both panels as they were.
    if (!isTimeError && _errorType != ESyncRemoteState::NetNotReachable) return;
    Util::SetActive(_wndNetError, !isTimeError);
    Util::SetActive(_wndTimeError, isTimeError);
}

void UIConnecting::UpdateImpl() {
    // The logo panel runs on game time, and would never end in a pause.
    if (_hasPaused || Global::StartUp().IsUILogoShowing) return;
    // Set before the call, so one show asks for one pause and later updates do not repeat it.
    _hasPaused = true;
    Global::GameDataManager()->PauseGame();
}

void UIConnecting::LetGamePlay() {
    // The showing mark below is cleared even when there is no data manager to resume.
    if (GameDataManager* data = Global::GameDataManager()) data->ResumeGame();
    Global::StartUp().IsUIConnectingShowing = false;
}

}  // namespace game
