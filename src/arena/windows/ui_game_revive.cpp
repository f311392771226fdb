/*
 * Runs the offer to revive. After a delay the panel appears with a full timer, and the timer, the
 * cancel button and the end of a video all lead to one method that hides the window and hands over
 * the answer.
 */
#include "arena/windows/ui_game_revive.h"

#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/slider.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;
using namespace sdk;

namespace {

constexpr GameText OFFER = {60001, "是否要看一段广告继续游戏？"};
constexpr GameText WATCH = {60002, "看"};
constexpr GameText DECLINE = {60003, "不看"};

}  // namespace

void UIGameRevive::AwakeImpl() {
    _root = Child("root");
    _reviveProgress = Child<Slider>("root/btn_ad_revive/progress");
    OnClick("root/btn_ad_revive", &UIGameRevive::OnReviveBtnClicked);
    OnClick("root/btn_cancel", &UIGameRevive::OnCancelBtnClicked);
}

void UIGameRevive::InitStaticLanguage() {
    OFFER.ShowAt(_root, "txt_desc");
    WATCH.ShowAt(_root, "btn_ad_revive/Text");
    DECLINE.ShowAt(_root, "btn_cancel/Text");
}

void UIGameRevive::OnShow() {
    TryGetParam("dead", _deadCallback);
    StartRoutine(CoWaitShow());
}

Routine UIGameRevive::CoWaitShow() {
    co_await Seconds{SHOW_DELAY};
    Util::SetActive(_root, true);
    _isWatchingAd = false;
    _reviveRemainTime = REVIVE_TIME;
}

void UIGameRevive::UpdateRevive() {
    if (_reviveRemainTime <= 0 || _isWatchingAd) return;
    _reviveRemainTime -= Time::Delta();
    // The bar shows the share of time left, so 1.5 of 3 seconds give 0.5.
    if (_reviveProgress) _reviveProgress->SetValue(_reviveRemainTime / REVIVE_TIME);
    if (_reviveRemainTime <= 0) InvokeDeadCallback(false);
}

void UIGameRevive::OnReviveBtnClicked() {
    _completeAd = false;
    // Halts the timer, which could otherwise answer false while the video is still running.
    _isWatchingAd = true;
    Global::SDKManager()->ShowRewardAd(AdsPosType::Pos0, "Revive", Bind(this, &UIGameRevive::OnShowAdCallback));
}

void UIGameRevive::OnShowAdCallback(AdsPosType, AdsPlayResult result) {
    // Reward is only noted here. The answer waits for AllDone, and is false if no Reward came
    // before it.
    if (result == AdsPlayResult::Reward) _completeAd = true;
    if (result != AdsPlayResult::AllDone) return;
    InvokeDeadCallback(_completeAd);
    _completeAd = false;
    _isWatchingAd = false;
}

void UIGameRevive::InvokeDeadCallback(bool result) {
    Windows::Hide(DefineUIName::UI_GAME_REVIVE);
    // The member is emptied before the call, so a later click or ad result finds no callback and
    // cannot answer a second time.
    if (const Answer answer = std::exchange(_deadCallback, nullptr)) answer(result);
}

}  // namespace game
