#pragma once

#include "engine/base/value.h"
#include "platform/ads/ad_sdk.h"
#include "platform/vendors/ad_network.h"

namespace sdk {

// The adapter over the advertisement network, with one placement for videos and one for interstitials. Every five
// seconds of game time it loads whichever is not ready, so it has no use for requests to reload. The network's events
// reach it on the main thread, through Loom.
class MediationAdSdk : public IAdSdk {
public:
    // Would have the network ask a player in the EU for consent. No release attaches it.
    struct GetLocationListener {
        void didGetUserLocation(IAdNetwork::Location location) const;
    };

    // The adapter that was started last.
    static engine::Handle<MediationAdSdk> Instance();

    void InitNativeClassInfo(const std::string&, const std::string&) override {}
    void InitSdk(const std::string& objName) override;
    // The placements are settings, so the channel row's are not read.
    void InitAds(const std::string& adAppId, const std::vector<AdItemInfo>& items) override;
    // An interstitial counts as seen the moment it is up.
    bool Show(int index, OnClosed onClose) override;
    void Load(int) override { LoadVideo(); }
    void ReLoad(int) override {}
    void ReLoadAll() override {}
    void Update() override;
    bool IsAdLoaded(int index) override;
    void OnAppFocus(float) override {}
    void OnAdStateModify(int, const std::string&, int) override {}
    void OnAdOption(int, const std::string&, int) override {}
    void OnRewardVerify(int, const std::string&, int, int, const std::string&) override {}

private:
    class InitListener;

    static constexpr float LOAD_INTERVAL = 5;

    bool HaveVideo() const;
    bool HaveInterstitialAd() const;
    void LoadVideo();
    void LoadInterstitialAd();
    void ShowRewordAd(OnClosed onClose);
    void ShowInterstitialAd();
    void ListenToVideos();
    void OnVideoEvent(IAdNetwork::VideoEvent event);
    void OnVideoClosed();

    std::string _rewardvideoid;
    std::string _interstitalid;
    bool _sdkIsActive = false;
    // Goes with every request for a video.
    IAdNetwork::ExtraData _jsonmap;
    // Game time until the next try to load a video, and an interstitial.
    float _time = LOAD_INTERVAL;
    float _insertTime = LOAD_INTERVAL;
    OnClosed _onClose;
    bool _setLoadListener = false;
    // The video on screen has earned its reward.
    bool _isReward = false;
};

// Where a network's native side may send messages by name. The game expects none.
struct MediationAdWrapper {
    static void InvokeCallback(const std::string& /*callback*/, const engine::Value::Map& /*msgDict*/) {}
};

}  // namespace sdk
