#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/manager.h"
#include "home/gacha/duck_state.h"

namespace game {

class DuckStateMachine;
class DuckSystemEntity;
class PlayerEntity;

// Runs the booth that takes the arena's place behind the gacha window: the presenter makes her entrance, waits, and
// performs the draw when she is asked to.
class DuckMasterManager : public engine::Component, public framework::IManager {
public:
    DuckMasterManager();
    ~DuckMasterManager() override;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void UnInitialize() override { _isInitialized = false; }
    void OnAppFocus(bool, float) override {}

    // Make the callback with Bind.
    void EnterDuckScene(OnDuckStateChange onDuckStateChange);
    // Does nothing outside the booth.
    void StartLottery();
    // At any point of the act. Nothing is reported afterwards.
    void ExitDuckScene();

    // Null outside the booth.
    PlayerEntity* Presenter() const;

private:
    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    std::shared_ptr<DuckSystemEntity> _duckSystemEntity;
    std::unique_ptr<DuckStateMachine> _duckStateMachine;
    bool _isInitialized = false;
};

}  // namespace game
