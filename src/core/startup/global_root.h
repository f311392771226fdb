#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/time/sync_system.h"
#include "engine/scene/component.h"
#include "framework/date_time.h"
#include "framework/manager.h"

namespace game {

// The component behind Global. It takes the game from the boot scene to the home screen, owns the managers, and tells
// them in the order they were made about changes of focus and about the end.
class GlobalRoot : public engine::Component {
public:
    // The time step, at start-up and whenever the focus returns. It trusts the device's clock and so ends at once.
    void SyncServerTime();
    // Ends the time step by what SyncSystem::SyncServerTime reports, for a build that asks the server.
    void OnServerTimeSynced(ESyncRemoteState state);

private:
    struct NamedManager {
        std::string_view name;
        framework::IManager* manager;
    };

    void Awake() override;
    void Update() override;
    void OnFocus(bool focus) override;
    void OnDestroy() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    // Start-up, in global_root_start.cpp

    engine::Routine InitManagers();
    template <class Manager>
    void AddManager(engine::Handle<Manager>& slot, std::string_view name);
    void AddManagers();
    bool AreManagersReady() const;
    void LogUnreadyManagers() const;
    void OnLaunchSyncServerTimeFinished();
    void InitSdks();
    void OnSdksReady();
    void OnMainSceneLoaded();

    void OnFocusSyncServerTimeFinished();
    void ShowConnecting(ESyncRemoteState state);

    // They live exactly as long as this component: on its node, or in the second list.
    std::vector<NamedManager> _managers;
    std::vector<std::unique_ptr<framework::IManager>> _plainManagers;
    std::optional<framework::DateTime> _lastLoseFocusTime;
    // The player data has loaded.
    bool _isAllInited = false;
    // There was no save.
    bool _isFirst = false;
    bool _isABTestFinished = false;
    // For how long the connecting window has stood.
    float _checkServerTimeDelay = 0;
    void (GlobalRoot::*_checkServerTimeAction)() = nullptr;
};

}  // namespace game
