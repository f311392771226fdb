#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/config_manager.h"
#include "core/windows/windows.h"
#include "data/info/game_data_info.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "support/fixtures/game_test.h"

namespace test {

// The whole game on the home screen, with a profile that a test changes in place.
class HomeTest : public GameTest {
protected:
    using Name = game::DefineUIName;
    using Step = game::DefineGuideStep;
    using Param = framework::UIParam;
    using BigNumber = super_calculator::BigNumber;

    static constexpr int SIGN_IN_DAYS = 7;

    // A player who has been through the tutorial and the sign-in, so that nothing opens by itself.
    void EnterAsRegular();
    // Closes everything and shows a new home window, as the end of a match does.
    void ShowHome(framework::OptionalParam param = {});
    // The same, and waits until all its buttons answer.
    void ShowReadyHome();
    void RefreshHome(framework::OptionalParam param = {});
    // Across the cards of a carousel, slowly enough that they go no further. A positive count moves on.
    void Swipe(int cards);

    static void OwnSkins(int count);
    static void SetGold(const BigNumber& gold);
    // Whatever the home window may have opened over itself.
    static std::vector<std::string> PopUps();
    static game::GameDataInfo& Info() { return *Data().DataInfo(); }
    static game::ConfigManager& Tables() { return *game::Global::ConfigManager(); }
};

}  // namespace test
