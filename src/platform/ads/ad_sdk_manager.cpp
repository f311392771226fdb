/*
 * Forwards each call to the adapter that was handed over last. While there is none, calls do
 * nothing.
 */
#include "platform/ads/ad_sdk_manager.h"

#include "platform/vendors/java_bridge.h"

namespace sdk {

void AdSdkManager::InitAdSdk(std::shared_ptr<IAdSdk> adsdk) {
    _adsdk = std::move(adsdk);
    if (!_adsdk) return;
    // The class names go in before `InitSdk`, since AndroidBridgeAdSdk looks up its Java manager
    // by name in that step.
    _adsdk->InitNativeClassInfo(IJavaAdManager::CLASS_NAME, IJavaAdManager::LISTENER_NAME);
    _adsdk->InitSdk(GetNode().Name());
}

void AdSdkManager::InitAds(const std::string& adAppId, const std::vector<AdItemInfo>& items) {
    if (_adsdk) _adsdk->InitAds(adAppId, items);
}

void AdSdkManager::LoadAd(int index) {
    if (_adsdk) _adsdk->Load(index);
}

void AdSdkManager::ReLoadAd(int index) {
    if (_adsdk) _adsdk->ReLoad(index);
}

void AdSdkManager::OnAppFocus(float time) {
    if (_adsdk) _adsdk->OnAppFocus(time);
}

void AdSdkManager::Update() {
    if (_adsdk) _adsdk->Update();
}

}  // namespace sdk
