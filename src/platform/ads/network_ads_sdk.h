#pragma once

#include <string>
#include <vector>

#include "platform/ads/ad_sdk.h"
#include "platform/ads/ads_sdk.h"

namespace sdk {

// Shows advertisements through the adapter in AdSdkManager. It keeps the one request in progress, and turns the
// adapter's "closed" into Reward or Error, followed by AllDone.
class NetworkAdsSdk : public AdsSdk {
public:
    // The placements of a row. One that the row gives no type has type 0.
    static std::vector<AdItemInfo> AdItemsOf(const game::ChannelConfigItem& config);

    void Initialize(const game::ChannelConfigItem* config) override;
    void UnInitialize() override { _isInitialized = false; }
    void ShowFullScreenAd(AdsPosType pos, ShowAdCallback callback) override;
    void ShowRewardAd(AdsPosType pos, ShowAdCallback callback) override;
    bool IsAdLoaded(int index) const override { return _adsdk && _adsdk->IsAdLoaded(index); }
    void ReloadAd(int index) override;
    void ReloadAll() override;

    bool LoadVideoAdsState(AdsType type, AdsPosType pos) const;
    // This network has no floating advertisements.
    void ShowFloatWindow(float /*x*/, float /*y*/, const std::string& /*param*/) {}
    void DestroyFloatWindow(const std::string& /*param*/) {}

private:
    void InitAdItems();
    void Show(AdsType type, AdsPosType pos, ShowAdCallback callback);
    void Finish(AdsPlayResult result);

    bool _isInitialized = false;
    std::shared_ptr<IAdSdk> _adsdk;
    AdsPosType _curCallingAdsPos = AdsPosType::None;
    ShowAdCallback _curCallingAdsCallback;
    const game::ChannelConfigItem* _config = nullptr;
};

}  // namespace sdk
