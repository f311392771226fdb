/*
 * Drives the game's root component from frame to frame: it starts the boot routine, keeps the
 * clocks moving, and passes changes of focus and the end on to the managers. A return of focus
 * goes through SyncServerTime to the action set at that moment, which after launch is
 * OnFocusSyncServerTimeFinished. While the connecting window stands, Update repeats the time step
 * at intervals.
 */
#include "core/startup/global_root.h"

#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "framework/windows/ui_manager.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr float CONNECTING_RETRY_SECONDS = 3;

}  // namespace

void GlobalRoot::Awake() {
    // Resets the shared start-up state before InitManagers begins to wait on its flags.
    Global::StartUp() = {};
    GetNode().SurviveSceneLoads();
    StartRoutine(InitManagers());
}

void GlobalRoot::Update() {
    if (Global::StartUp().IsUIConnectingShowing) {
        _checkServerTimeDelay += Time::RealDelta();
        // The comparison is strict: with ticks of 0.5 seconds, six add up to 3.0 and do nothing,
        // and the seventh makes 3.5 and retries.
        if (_checkServerTimeDelay > CONNECTING_RETRY_SECONDS) {
            _checkServerTimeDelay = 0;
            SyncServerTime();
        }
    }
    Use<Global::State>().bootTime += Time::Delta();
    SyncSystem::Update();
}

// Here and below each manager is guarded by itself: a fault in one must not keep the player data from saving.
void GlobalRoot::OnFocus(bool focus) {
    if (!_isAllInited) return;
    if (focus) {
        Global::StartUp().IsCheckTimeFinished = false;
        return SyncServerTime();
    }
    // OnFocusSyncServerTimeFinished measures the absence from this moment, and does nothing if it
    // was never set.
    _lastLoseFocusTime = DateTime::Now();
    for (const NamedManager& entry : _managers) Guarded(entry.name, [&] { entry.manager->OnAppFocus(false, 0); });
}

void GlobalRoot::OnFocusSyncServerTimeFinished() {
    if (!_lastLoseFocusTime) return;
    const auto seconds = static_cast<float>(DateTime::Now().SecondsSince(*_lastLoseFocusTime));
    for (const NamedManager& entry : _managers) Guarded(entry.name, [&] { entry.manager->OnAppFocus(true, seconds); });
}

void GlobalRoot::OnDestroy() {
    for (const NamedManager& entry : _managers) Guarded(entry.name, [&] { entry.manager->UnInitialize(); });
    _managers.clear();
}

void GlobalRoot::SyncServerTime() {
    // At launch the gate stays shut until the save has been read, so that half a profile is never written over it.
    Global::StartUp().IsCheckTimeFinished = _isAllInited;
    Global::UIManager()->SendEvent(EUIOption::Hide, DefineUIName::UI_CONNECTING);
    if (_checkServerTimeAction) (this->*_checkServerTimeAction)();
}

void GlobalRoot::OnServerTimeSynced(ESyncRemoteState state) {
    if (state == ESyncRemoteState::Success) {
        SyncSystem::CheckTime() ? SyncServerTime() : ShowConnecting(ESyncRemoteState::TimeError);
    } else if (state == ESyncRemoteState::Failed) {
        // A failed request is reported and then handled like a success, so a fault of the server
        // does not hold the player up.
        Global::SDKManager()->SendEvent(DefineAnalysisEventId::GAME_SERVER_FILE_ERROR);
        SyncServerTime();
    } else if (state == ESyncRemoteState::NetNotReachable) {
        ShowConnecting(state);
    }
}

void GlobalRoot::ShowConnecting(ESyncRemoteState state) {
    Global::StartUp().IsCheckTimeFinished = false;
    Global::UIManager()->SendEvent(EUIOption::Show, DefineUIName::UI_CONNECTING, UIParam::Require("type", state));
    // Gives the window a full interval before Update tries again.
    _checkServerTimeDelay = 0;
}

}  // namespace game
