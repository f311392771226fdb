/*
 * Brings the game to the home screen in a known state and supplies the steps that its tests
 * repeat. The helpers change the live profile directly, and ShowHome then builds a new window from
 * it.
 */
#include "home/home_fixture.h"

namespace test {

using namespace game;

void HomeTest::EnterAsRegular() {
    Enter();
    Info().matchCount = 20;
    Info().v7_sevenDayCount = SIGN_IN_DAYS;
    for (int step : {Step::GS_UNLOCK_SKIN_SELECT, Step::GS_WEAPON_SELECT, Step::GS_SCENE_SELECT, Step::GS_RPG_BATTLE,
                     Step::GS_UPGRADE_SKILL}) {
        Data().SetStepDone(step);
    }
    Info().CheckUnlockedBuffs();
    // Comes last, so that the new window is built from the finished profile.
    ShowReadyHome();
}

void HomeTest::ShowHome(framework::OptionalParam param) {
    Windows::CloseAllButNotices();
    driver.Tick();
    Windows::Show(Name::UI_GAME_START, std::move(param));
    driver.Until("ui_game_start", 1);
}

void HomeTest::ShowReadyHome() {
    ShowHome();
    driver.Wait(0.6f);
}

void HomeTest::RefreshHome(framework::OptionalParam param) {
    Windows::Refresh(Name::UI_GAME_START, std::move(param));
}

void HomeTest::Swipe(int cards) {
    // A positive count drags to the left: with -0.4 the finger goes from 0.5 + 0.2 = 0.7 to 0.3.
    const float way = cards > 0 ? -0.4f : 0.4f;
    for (int done = 0; done < std::abs(cards); ++done) {
        driver.Press({0.5f - way / 2, 0.63f});
        driver.Move({0.5f + way / 2, 0.63f}, 1);
        driver.Release();
        driver.Wait(1.5f);
    }
}

void HomeTest::OwnSkins(int count) {
    for (int owned = Data().TotalOwnedRoles(); owned < count; ++owned) Data().GM_UnlockSkin();
}

void HomeTest::SetGold(const BigNumber& gold) {
    // ModifyGold takes a difference, so going from 100 to 500 passes 400, and a lower target
    // passes a negative amount.
    Data().ModifyGold(gold - Data().Gold(), GoldSource::Default, false);
}

std::vector<std::string> HomeTest::PopUps() {
    std::vector<std::string> open = {Name::UI_SELECT_CHAPTER, Name::UI_SELECT_BATTLE, Name::UI_SEVEN_DAY,
                                     Name::UI_UNLOCK_POPUP,   Name::UI_OFFLINE_NOTE,  Name::UI_GAME_GUIDE};
    // The result keeps the order of the list above, not the order in which the windows opened.
    std::erase_if(open, [](const std::string& window) { return !Windows::IsShowing(window); });
    return open;
}

}  // namespace test
