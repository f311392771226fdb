#pragma once

#include <functional>

#include "framework/windows/ui_base_window.h"
#include "platform/ads/ad_types.h"

namespace game {

// Offers a fallen player a video to fight on, for three seconds. It closes itself and then gives its one answer to the
// callback "dead", an Answer: true only after a video that was watched to its reward.
class UIGameRevive : public framework::UIBaseWindow {
public:
    using Answer = std::function<void(bool)>;

private:
    // The player sees the fall first.
    static constexpr float SHOW_DELAY = 1.7f;
    static constexpr float REVIVE_TIME = 3;

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void UpdateImpl() override { UpdateRevive(); }

    engine::Routine CoWaitShow();
    void UpdateRevive();
    void OnReviveBtnClicked();
    void OnCancelBtnClicked() { InvokeDeadCallback(false); }
    void OnShowAdCallback(sdk::AdsPosType pos, sdk::AdsPlayResult result);
    void InvokeDeadCallback(bool result);

    engine::Handle<engine::Node> _root;
    engine::Handle<engine::Slider> _reviveProgress;
    Answer _deadCallback;
    bool _completeAd = false;
    // The timer runs only while this is above 0.
    float _reviveRemainTime = -1;
    bool _isWatchingAd = false;
};

}  // namespace game
