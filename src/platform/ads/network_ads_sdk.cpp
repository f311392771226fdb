/*
 * Passes the game's requests for an advertisement on to AdSdkManager and reports back how they
 * ended. Initialize must come first: it makes the adapter, hands it to the manager and then gives
 * the manager the placements of the channel row. A show request is checked with LoadVideoAdsState;
 * if that fails, the callback hears NotInitialized at once. Otherwise Show keeps position and
 * callback in members until the advertisement closes, and Finish takes them out again and calls
 * back.
 */
#include "platform/ads/network_ads_sdk.h"

#include "config/general/channel_config.h"
#include "platform/ads/ad_sdk_manager.h"
#include "platform/ads/mediation_ad_sdk.h"

namespace sdk {

using namespace engine;

std::unique_ptr<AdsSdk> AdsSdk::CreateSdk(const game::ChannelConfigItem* config) {
    auto sdk = std::make_unique<NetworkAdsSdk>();
    sdk->Initialize(config);
    return sdk;
}

std::vector<AdItemInfo> NetworkAdsSdk::AdItemsOf(const game::ChannelConfigItem& config) {
    std::vector<AdItemInfo> items;
    // The ids decide how many items there are. With three ids and the single type 2, the items get
    // the types 2, 0 and 0.
    for (size_t i = 0; i < config.adIds_zh.size(); ++i) {
        // The row may have come from a server, with fewer types than placements.
        const int adType = i < config.adTypes.size() ? config.adTypes[i] : 0;
        items.push_back({.index = static_cast<int>(i), .adId = config.adIds_zh[i], .adType = adType});
    }
    return items;
}

void NetworkAdsSdk::Initialize(const game::ChannelConfigItem* config) {
    _curCallingAdsPos = AdsPosType::None;
    _curCallingAdsCallback = nullptr;
    // With no row there is no adapter and _isInitialized is not set here.
    if (!config) return;
    _config = config;
    InitAdItems();
    _isInitialized = true;
}

void NetworkAdsSdk::InitAdItems() {
    _adsdk = std::make_shared<MediationAdSdk>();
    LogInfo("add item app id {}", _config->adappId_zh);
    AdSdkManager::Instance()->InitAdSdk(_adsdk);

    const std::vector<AdItemInfo> items = AdItemsOf(*_config);
    for (const AdItemInfo& item : items) LogInfo("create ad item {}", item.adId);
    AdSdkManager::Instance()->InitAds(_config->adappId_zh, items);
}

bool NetworkAdsSdk::LoadVideoAdsState(AdsType, AdsPosType pos) const {
    return _isInitialized && AdSdkManager::Instance()->IsAdLoaded(static_cast<int>(pos));
}

void NetworkAdsSdk::ShowRewardAd(AdsPosType pos, ShowAdCallback callback) {
    // A false covers both a missing Initialize and a placement still loading. The log tells them
    // apart, but the callback gets NotInitialized for either.
    if (LoadVideoAdsState(AdsType::Reward, pos)) return Show(AdsType::Reward, pos, std::move(callback));
    Log(LogLevel::Error, _isInitialized ? "没加载好！" : "没有初始化好！");
    if (callback) callback(pos, AdsPlayResult::NotInitialized);
}

void NetworkAdsSdk::ShowFullScreenAd(AdsPosType pos, ShowAdCallback callback) {
    if (LoadVideoAdsState(AdsType::FullScreen, pos)) return Show(AdsType::FullScreen, pos, std::move(callback));
    if (callback) callback(pos, AdsPlayResult::NotInitialized);
}

void NetworkAdsSdk::Show(AdsType type, AdsPosType pos, ShowAdCallback callback) {
    _curCallingAdsPos = pos;
    _curCallingAdsCallback = std::move(callback);
    const auto onClose = [this, type](bool seen) {
        // Closing early matters only for a reward advertisement: seen == false gives Error there,
        // but Reward for a full-screen one.
        Finish(seen || type == AdsType::FullScreen ? AdsPlayResult::Reward : AdsPlayResult::Error);
    };
    AdSdkManager::Instance()->Show(static_cast<int>(pos), Bind(this, onClose));
}

void NetworkAdsSdk::Finish(AdsPlayResult result) {
    // Forgotten first, so that a request which the callback makes is not forgotten with it.
    const AdsPosType pos = std::exchange(_curCallingAdsPos, AdsPosType::None);
    const ShowAdCallback callback = std::exchange(_curCallingAdsCallback, nullptr);
    // A second close finds the callback already taken and ends here, so one request is never
    // answered twice.
    if (!callback) return;
    callback(pos, result);
    callback(pos, AdsPlayResult::AllDone);
}

void NetworkAdsSdk::ReloadAd(int index) {
    if (_adsdk) _adsdk->ReLoad(index);
}

void NetworkAdsSdk::ReloadAll() {
    if (_adsdk) _adsdk->ReLoadAll();
}

}  // namespace sdk
