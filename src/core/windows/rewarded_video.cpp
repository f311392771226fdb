/*
 * Runs an ad request from button to answer. Begin refuses while locked, otherwise it sets the lock
 * and stores both callbacks. The platform's results then arrive in OnWatchAdComplete, which notes
 * a reward and answers on AllDone or on a failure.
 */
#include "core/windows/rewarded_video.h"

#include "core/global.h"
#include "engine/scene/time.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace sdk;

void RewardedVideo::Request(std::string source, Action onEarned, Action onMissed) {
    if (!Begin(std::move(onEarned), std::move(onMissed))) return;
    Global::SDKManager()->ShowRewardAd(AdsPosType::Pos0, std::move(source),
                                       Bind(this, &RewardedVideo::OnWatchAdComplete));
}

void RewardedVideo::RequestInterstitial(AdsPosType pos, std::string source, Action onOver) {
    // Both outcomes get the same callback, so it does not matter how the interstitial ends.
    if (!Begin(onOver, onOver)) return;
    SDKManager& platform = *Global::SDKManager();
    if (platform.IsRewardAdLoaded(pos)) {
        platform.ShowFullScreenAd(pos, std::move(source), Bind(this, &RewardedVideo::OnWatchAdComplete));
    } else {
        OnWatchAdComplete(pos, AdsPlayResult::AllDone);
    }
}

bool RewardedVideo::Begin(Action onEarned, Action onMissed) {
    if (IsLocked()) return false;
    // A request at second 10 locks until 13, and exactly 13 still counts as locked.
    _nextWatchAdTime = Time::PreciseNow() + LOCK_SECONDS;
    _watchAdComplete = false;
    _onEarned = std::move(onEarned);
    _onMissed = std::move(onMissed);
    return true;
}

bool RewardedVideo::IsLocked() const {
    return Time::PreciseNow() <= _nextWatchAdTime;
}

void RewardedVideo::Cancel() {
    _onEarned = nullptr;
    _onMissed = nullptr;
}

void RewardedVideo::OnWatchAdComplete(AdsPosType, AdsPlayResult result) {
    if (result == AdsPlayResult::Reward) _watchAdComplete = true;
    // A reward alone does not answer yet: the callbacks wait for the result that ends the video.
    if (result != AdsPlayResult::AllDone && !IsFailure(result)) return;
    const Action answer = result == AdsPlayResult::AllDone && _watchAdComplete ? _onEarned : _onMissed;
    if (!answer) return;
    // Cleared before the call, so a further result finds nothing to answer, and a new request made
    // inside the callback keeps its own callbacks.
    Cancel();
    answer();
}

}  // namespace game
