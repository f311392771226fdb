#pragma once

#include <optional>

#include "engine/base/objects/object.h"
#include "platform/vendors/ad_network.h"

namespace sdk {

// Stands in for the advertisement network, and shows an AdCard where that would show an advertisement. One video is
// ready from the start; anything else is ready as soon as it is asked for, and is used up by being shown.
class LocalAdNetwork : public IAdNetwork, public engine::Object {
public:
    // What a test can have go wrong.
    struct Faults {
        bool failsToInitialize = false;
        bool failsToLoad = false;
        // In place of the card, a video fails after this many seconds of real time.
        std::optional<float> videoFailsAfter;
    };

    void SetDebugLog(bool) override {}
    void Initialize(const std::string& appId, const std::string& appKey,
                    std::shared_ptr<IInitListener> listener) override;

    void ListenToVideos(std::function<void(VideoEvent)> listener) override { _videoListener = std::move(listener); }
    bool IsVideoReady(const std::string&) override { return _isVideoReady; }
    std::string VideoStatus(const std::string& placement) override;
    void LoadVideo(const std::string& placement, const ExtraData& extra) override;
    void ShowVideo(const std::string& placement) override;

    bool IsInterstitialReady(const std::string&) override { return _isInterstitialReady; }
    std::string InterstitialStatus(const std::string& placement) override;
    void LoadInterstitial(const std::string& placement, const ExtraData& extra) override;
    void ShowInterstitial(const std::string& placement) override;

    // The card uses nobody's data, so there is nothing to ask.
    Consent ConsentLevel() override { return Consent::Refused; }
    void ShowConsentDialog() override {}

    Faults faults;

private:
    void Raise(VideoEvent event);

    std::function<void(VideoEvent)> _videoListener;
    bool _isVideoReady = false;
    bool _isInterstitialReady = false;
};

}  // namespace sdk
