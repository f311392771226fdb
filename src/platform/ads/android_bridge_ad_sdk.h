#pragma once

#include <map>

#include "platform/ads/ad_sdk.h"
#include "platform/vendors/java_bridge.h"

namespace sdk {

// Hears the Java advertisement manager on its thread, and repeats each call on the main thread.
class AdListenerCallback : public JavaAdListener {
public:
    using JavaAdListener::JavaAdListener;

    void onStateModify(int index, const std::string& adId, int state) override;
    void onAdOption(int index, const std::string& adId, int option) override;
    void onRewardVerify(int index, const std::string& adId, int verify, int amount,
                        const std::string& rewardName) override;

    // Set them before the Java side is given the listener.
    std::function<void(int index, const std::string& adId, int value)> adStateModify;
    std::function<void(int index, const std::string& adId, int value)> adOption;
    std::function<void(int index, const std::string& adId, int verify, int amount, const std::string& rewardName)>
        rewardVerify;
};

// The adapter over the advertisement manager of the developer's Android library, which can take the place of
// MediationAdSdk. It follows each placement through its AdState, and loads it again once it is used up or stuck.
class AndroidBridgeAdSdk : public IAdSdk {
public:
    void InitNativeClassInfo(const std::string& managerName, const std::string& listenerName) override;
    void InitSdk(const std::string& objName) override;
    void InitAds(const std::string& adAppId, const std::vector<AdItemInfo>& items) override;
    bool Show(int index, OnClosed onClose) override;
    void Load(int index) override;
    void ReLoad(int index) override;
    void ReLoadAll() override;
    void Update() override;
    bool IsAdLoaded(int index) override;
    void OnAppFocus(float time) override;
    void OnAdStateModify(int index, const std::string& adId, int state) override;
    void OnAdOption(int index, const std::string& adId, int option) override;
    void OnRewardVerify(int index, const std::string& adId, int verify, int amount,
                        const std::string& rewardName) override;

private:
    AdItemInfo* Find(int index);
    void Load(AdItemInfo* item);

    std::shared_ptr<IJavaAdManager> _adManager;
    std::shared_ptr<JavaActivity> _playerActivity;
    std::map<int, AdItemInfo> _adItems;
    std::map<int, OnClosed> _adCloseCallback;
    std::string _managerClassName;
    std::string _listenerClassName;
};

}  // namespace sdk
