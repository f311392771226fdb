#pragma once

#include "core/time/sync_system.h"
#include "framework/windows/ui_base_window.h"

namespace game {

// Says why the server-time check has failed, by the ESyncRemoteState under "type", and pauses the game meanwhile. It
// has no button: GlobalRoot takes it away after a few seconds.
class UIConnecting : public framework::UIBaseWindow {
private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void RefreshImpl() override;
    void UpdateImpl() override;
    void OnHide() override { LetGamePlay(); }
    void OnDestroyImpl() override { LetGamePlay(); }

    static void LetGamePlay();

    engine::Handle<engine::Node> _wndNetError;
    engine::Handle<engine::Node> _wndTimeError;
    ESyncRemoteState _errorType = ESyncRemoteState::None;
    bool _hasPaused = false;
};

}  // namespace game
