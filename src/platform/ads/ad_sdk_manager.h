#pragma once

#include <memory>

#include "framework/mono_singleton.h"
#include "platform/ads/ad_sdk.h"

namespace sdk {

// Holds the adapter that is in use, passes every call on to it, and gives it a turn in each tick.
class AdSdkManager : public MonoSingleton<AdSdkManager> {
public:
    static constexpr std::string_view NAME = "AdSdkManager";

    void InitAdSdk(std::shared_ptr<IAdSdk> adsdk);

    void InitAds(const std::string& adAppId, const std::vector<AdItemInfo>& items);
    void LoadAd(int index);
    void ReLoadAd(int index);
    bool Show(int index, IAdSdk::OnClosed onClose) { return _adsdk && _adsdk->Show(index, std::move(onClose)); }
    bool IsAdLoaded(int index) const { return _adsdk && _adsdk->IsAdLoaded(index); }
    void OnAppFocus(float time);

private:
    void Update() override;

    std::shared_ptr<IAdSdk> _adsdk;
};

}  // namespace sdk
