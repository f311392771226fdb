#pragma once

#include <string_view>

#include "engine/base/objects/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace sdk {

// The full-screen card that stands where an advertisement would. It covers the game, runs on real time and can be
// closed at any moment. As a video it counts down to a reward; otherwise it is an interstitial and only waits.
class AdCard : public engine::Component {
public:
    // The built-in resource, and the name of its root.
    static constexpr std::string_view ASSET = "ad_card";
    static constexpr float VIDEO_SECONDS = 5;
    // A video's card then closes by itself. Left up for longer, SDKManager's watchdog would resume the game under it.
    static constexpr float LONGEST_STAY = 30;

    // As an interstitial. Null when the resource is missing.
    static AdCard* Open();

    void PlayVideo() { StartRoutine(CoPlayVideo()); }
    void Close();

    engine::Event<> onEarned;
    engine::Event<> onClosed;

private:
    void Awake() override;
    engine::Routine CoPlayVideo();
    void ShowCountdown(float secondsLeft);

    engine::Handle<engine::Node> _countdown;
    engine::Handle<engine::Image> _progress;
    engine::Handle<engine::Text> _timeLeft;
    engine::Handle<engine::Node> _done;
};

}  // namespace sdk
