#pragma once

#include <string>

#include "engine/base/objects/bind.h"
#include "engine/base/objects/object.h"
#include "platform/ads/ad_types.h"

namespace game {

// The video behind a window's button. It ignores the button for a moment after each request, and boils the results of
// a request down to at most one answer. The callbacks may capture the `this` of the window that has it as a member.
class RewardedVideo : public engine::Object {
public:
    // `onMissed` follows a video that failed or was cut short. At the daily limit neither is called.
    void Request(std::string source, engine::Action onEarned, engine::Action onMissed = {});
    // For the button beside it that takes the plain reward, under the same lock. `onOver` follows the interstitial
    // however it ends, or comes at once when none is loaded.
    void RequestInterstitial(sdk::AdsPosType pos, std::string source, engine::Action onOver);
    // While the last request is too recent for another.
    bool IsLocked() const;
    // The offer is gone, so a request that is still out has nothing to answer.
    void Cancel();

private:
    static constexpr double LOCK_SECONDS = 3;

    // False while it is locked.
    bool Begin(engine::Action onEarned, engine::Action onMissed);
    void OnWatchAdComplete(sdk::AdsPosType pos, sdk::AdsPlayResult result);

    double _nextWatchAdTime = 0;
    bool _watchAdComplete = false;
    engine::Action _onEarned;
    engine::Action _onMissed;
};

}  // namespace game
