#pragma once

#include <memory>
#include <string>

#include "core/ab_tests/ab_test.h"
#include "engine/scene/component.h"
#include "framework/manager.h"

namespace game {

// Runs the three A/B tests, once at each start, between the loading of the player data and the platform services.
class ABTestManager : public engine::Component, public framework::IManager {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void UnInitialize() override { _isInitialized = false; }
    void OnAppFocus(bool, float) override {}

    // `complete` runs when the last test is done, which is usually inside this call.
    void InitABTest(bool isOldUser, engine::Action complete);
    // What analytics are marked with, such as "slashTestD".
    std::string TestMark() const;

    // Null before InitABTest.
    const ABTest* BuffABTest() const { return _buffABTest.get(); }
    const ABTest* BattleTimeABTest() const { return _battleTimeABTest.get(); }
    const ABTest* SlashAdsAbTest() const { return _slashAdsAbTest.get(); }

private:
    void OnItemInited();

    engine::Action _complete;
    // The tests that have yet to report.
    int _count = 0;
    bool _isInitialized = false;
    std::unique_ptr<ABTest> _buffABTest;
    std::unique_ptr<ABTest> _battleTimeABTest;
    std::unique_ptr<ABTest> _slashAdsAbTest;
};

}  // namespace game
