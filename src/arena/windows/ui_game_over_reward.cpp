/*
 * Turns a click on one of the two result buttons into a single payout and the way home. A click
 * first takes a timed lock and then asks the SDK for an ad, whose results come back through a
 * callback that ends in the payout. The payout adds gold and stars, and achievement data on the
 * tripling button's path, and then changes the windows. The paid flag, not the lock, keeps the
 * reward from being given twice.
 */
#include "arena/match/match_manager.h"
#include "arena/windows/ui_game_over.h"
#include "core/first_match_guide.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/time.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;
using namespace sdk;

namespace {

constexpr const char* AD_SOURCE = "GameOver";
constexpr double LOCK_SECONDS = 3;

}  // namespace

void UIGameOver::OnGameOverClicked() {
    AdvanceFirstMatchGuide(GuideStep::DisplayGameOverUI, GuideStep::OnBackClick);
    if (!TryLockButtons()) return;
    SDKManager& platform = *Global::SDKManager();
    if (platform.IsRewardAdLoaded(AdsPosType::Pos1)) {
        platform.ShowFullScreenAd(AdsPosType::Pos1, AD_SOURCE, Bind(this, &UIGameOver::OnGameOverAdShowResult));
    } else {
        // With no ad loaded the callback is called directly with AllDone, so the plain reward is
        // paid at once.
        OnGameOverAdShowResult(AdsPosType::Pos0, AdsPlayResult::AllDone);
    }
}

void UIGameOver::OnTribbleGameOverClicked() {
    AdvanceFirstMatchGuide(GuideStep::DisplayGameOverUI, GuideStep::OnThirdGoldClick);
    if (!TryLockButtons()) return;
    // Cleared for each request, so that a Reward noted for an earlier one does not carry over.
    _adReward = false;
    Global::SDKManager()->ShowRewardAd(AdsPosType::Pos0, AD_SOURCE, Bind(this, &UIGameOver::OnShowAdResult));
}

// Only for a while, since a request at the daily cap is never answered.
bool UIGameOver::TryLockButtons() {
    // A click at time 10 sets the limit to 13, and clicks on either button are dropped up to and
    // including 13.
    if (Time::PreciseNow() <= _nextWatchAdTime) return false;
    _nextWatchAdTime = Time::PreciseNow() + LOCK_SECONDS;
    return true;
}

// A failure pays the plain reward just as AllDone does, so a broken ad does not cost the player
// anything.
void UIGameOver::OnGameOverAdShowResult(AdsPosType, AdsPlayResult result) {
    if (IsFailure(result) || result == AdsPlayResult::AllDone) Pay(false, false);
}

void UIGameOver::OnShowAdResult(AdsPosType, AdsPlayResult result) {
    // Reward only leaves a mark. The payout waits for AllDone, and without the mark it is at the
    // single rate.
    if (result == AdsPlayResult::Reward) {
        _adReward = true;
    } else if (result == AdsPlayResult::AllDone) {
        AdvanceFirstMatchGuide(GuideStep::OnThirdGoldClick, GuideStep::OnBackClick);
        Pay(_adReward, true);
    } else if (result == AdsPlayResult::IdError || result == AdsPlayResult::NotInitialized) {
        // No video could be shown, and no AllDone will follow.
        Pay(false, true);
    }
}

void UIGameOver::Pay(bool tribble, bool countsForAchievements) {
    // The window lives to the end of the tick, and may hear a second result by then.
    if (std::exchange(_isPaid, true)) return;

    GameDataManager& data = *Global::GameDataManager();
    const int rate = tribble ? AD_GOLD_RATE : 1;
    // Taken before the change, since the next window is given the gold from both sides of it.
    const BigNumber oldGold = data.Gold();
    data.ModifyGold(_baseGold * rate, GoldSource::BattleEarn, true);
    // Changed in place, so 4 stars become 12 after a video, and the achievements and the next
    // window get the 12 as well.
    _star *= rate;
    data.ModifyStar(_star, StarSource::Game);
    if (countsForAchievements) {
        const bool eatChicken = Global::MatchManager()->BattleType() == EBattleType::EatChicken && _rank == 1;
        data.ModifyAchievementData(_star, eatChicken, _analysis.killPlayerCount);
    }
    ResetScene(tribble, oldGold, data.Gold());
}

void UIGameOver::ResetScene(bool tribble, const BigNumber& oldGold, const BigNumber& newGold) {
    Windows::Hide(DefineUIName::UI_GAME_OVER);
    Windows::Hide(DefineUIName::UI_JOYSTICK);

    UIParam param = UIParam::Require("tribble", tribble, "oldGold", oldGold, "newGold", newGold, "star", _star);
    Global::InitCurSelectedBattle();
    if (Global::GameDataManager()->CanShowGachaInGameOver()) {
        Global::CheckGachaState(DefineUIName::UI_GAME_OVER, std::move(param));
    } else {
        Windows::Show(DefineUIName::UI_GAME_START, std::move(param));
    }
}

}  // namespace game
