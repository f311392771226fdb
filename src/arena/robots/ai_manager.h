#pragma once

#include "engine/scene/component.h"
#include "framework/manager.h"

namespace game {

class MatchEntity;
class PlayerEntity;

// Steers the robots of an arena match. They play by the same rules as the player and are moved only through their
// input: a direction makes one walk and strike, and none makes it guard.
class AIManager : public engine::Component, public framework::IManager {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void UnInitialize() override {}
    void OnAppFocus(bool, float) override {}

    // One tick of every living robot.
    void UpdateAiState(MatchEntity& matchEntity);

    // The ways in which a robot picks its opponent. Each accepts a candidate, at the squared distance `p1`, that is
    // better than `targetValue`, and makes its value the one to beat.
    static bool CheckMinWeaponLength(const PlayerEntity& playerEntity, float p1, float& targetValue);
    static bool CheckMaxWeaponLength(const PlayerEntity& playerEntity, float p1, float& targetValue);
    static bool CheckMinDis(const PlayerEntity& playerEntity, float p1, float& targetValue);
    static bool CheckMaxDis(const PlayerEntity& playerEntity, float p1, float& targetValue);

private:
    bool _isInitialized = false;
};

}  // namespace game
