/*
 * Builds the three tests, starts them in turn and counts their reports until the last is in.
 */
#include "core/ab_tests/ab_test_manager.h"

#include <fmt/core.h>

#include "config/known_row.h"

namespace game {

using namespace engine;

void ABTestManager::InitABTest(bool isOldUser, Action complete) {
    _complete = std::move(complete);
    _buffABTest = std::make_unique<BattleBuffABTest>(KnownRow::BATTLE_BUFF_AB_TEST);
    _battleTimeABTest = std::make_unique<game::BattleTimeABTest>(KnownRow::BATTLE_TIME_AB_TEST);
    _slashAdsAbTest = std::make_unique<SlashAdsABTest>(KnownRow::SLASH_ADS_AB_TEST);

    const auto tests = {_buffABTest.get(), _battleTimeABTest.get(), _slashAdsAbTest.get()};
    // Set before the first Init, because a test may call back inside the loop. It runs from 3 down
    // to 0, so the early reports do not complete the whole.
    _count = static_cast<int>(tests.size());
    for (ABTest* test : tests) test->Init(test->configItem, isOldUser, Bind(this, &ABTestManager::OnItemInited));
}

void ABTestManager::OnItemInited() {
    if (--_count <= 0 && _complete) _complete();
}

// Before InitABTest this gives "slashNone".
std::string ABTestManager::TestMark() const {
    return fmt::format("slash{0}", GroupName(_slashAdsAbTest ? _slashAdsAbTest->testVal : EABTest::None));
}

}  // namespace game
