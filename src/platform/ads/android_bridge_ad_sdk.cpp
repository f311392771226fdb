/*
 * Drives each placement through a cycle of states: not loaded, loading, ready, showing, perhaps
 * rewarded, and back to not loaded on closing. Requests go out to the Java manager, and its
 * answers are posted to the main thread, where they change the state in `_adItems`. `Update` looks
 * at those states to start loads and to retry stalled ones. The class names must be set before
 * `InitSdk`, and `InitSdk` must run before `InitAds`.
 */
#include "platform/ads/android_bridge_ad_sdk.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "framework/threads/main_thread_dispatcher.h"
#include "platform/vendors/vendors.h"

namespace sdk {

using namespace engine;
using framework::MainThreadDispatcher;

namespace {

// In game time.
constexpr double RETRY_SECONDS = 10;

}  // namespace

void AdListenerCallback::onStateModify(int index, const std::string& adId, int state) {
    // `bind_front` stores copies of the arguments, so the task does not depend on the caller's
    // string once this call returns.
    if (adStateModify) MainThreadDispatcher::PostTask(std::bind_front(adStateModify, index, adId, state));
}

void AdListenerCallback::onAdOption(int index, const std::string& adId, int option) {
    if (adOption) MainThreadDispatcher::PostTask(std::bind_front(adOption, index, adId, option));
}

void AdListenerCallback::onRewardVerify(int index, const std::string& adId, int verify, int amount,
                                        const std::string& rewardName) {
    if (rewardVerify)
        MainThreadDispatcher::PostTask(std::bind_front(rewardVerify, index, adId, verify, amount, rewardName));
}

void AndroidBridgeAdSdk::InitNativeClassInfo(const std::string& managerName, const std::string& listenerName) {
    _managerClassName = managerName;
    _listenerClassName = listenerName;
}

void AndroidBridgeAdSdk::InitSdk(const std::string&) {
    IJavaBridge& java = *Use<Vendors>().java;
    _playerActivity = java.CurrentActivity();
    _adManager = java.AdManager(_managerClassName);
    // Without a manager the adapter stays idle: `InitAds` returns before it registers a placement,
    // so there is nothing to load or show.
    if (!_adManager) return;

    MainThreadDispatcher::CheckInstance();
    const auto listener = std::make_shared<AdListenerCallback>(_listenerClassName);
    listener->adStateModify = Bind(this, &AndroidBridgeAdSdk::OnAdStateModify);
    listener->rewardVerify = Bind(this, &AndroidBridgeAdSdk::OnRewardVerify);
    listener->adOption = Bind(this, &AndroidBridgeAdSdk::OnAdOption);
    _adManager->setAdListener(listener);
}

void AndroidBridgeAdSdk::InitAds(const std::string& adAppId, const std::vector<AdItemInfo>& items) {
    if (!_adManager) return;
    if (_playerActivity) _adManager->init(*_playerActivity, adAppId);
    // A second call starts over. Callbacks still waiting for a close are dropped without being
    // called.
    _adItems.clear();
    _adCloseCallback.clear();
    for (const AdItemInfo& item : items) {
        // The first item with an index wins. A later one with the same index is logged and never
        // reaches the Java side.
        if (_adItems.emplace(item.index, item).second) {
            _adManager->initAd(item.index, item.adType, item.adId);
        } else {
            LogError("The index is exists, please check index = {}", item.index);
        }
    }
    for (auto& [index, item] : _adItems) Load(&item);
}

AdItemInfo* AndroidBridgeAdSdk::Find(int index) {
    const auto found = _adItems.find(index);
    return found == _adItems.end() ? nullptr : &found->second;
}

void AndroidBridgeAdSdk::Load(AdItemInfo* item) {
    if (!item || !_adManager) return LogError("The manager or item is null");
    // Only a placement that is not loaded may be requested, which keeps a second request from
    // going out while one is running.
    if (item->state != AdState::NOT_LOADED) return LogError("The ad is loaded {}", item->index);
    item->lastLoadTime = Time::PreciseNow();
    item->state = AdState::LOADING;
    _adManager->loadAd(item->index);
}

void AndroidBridgeAdSdk::Load(int index) {
    if (AdItemInfo* item = Find(index)) Load(item);
}

void AndroidBridgeAdSdk::ReLoad(int index) {
    if (AdItemInfo* item = Find(index)) {
        // Resets the state so that the guard in `Load` lets the request through, even for a
        // placement that is ready.
        item->state = AdState::NOT_LOADED;
        Load(item);
    }
}

void AndroidBridgeAdSdk::ReLoadAll() {
    for (const auto& [index, item] : _adItems) ReLoad(index);
}

void AndroidBridgeAdSdk::Update() {
    for (auto& [index, item] : _adItems) {
        if (item.state == AdState::NOT_LOADED) {
            Load(&item);
        } else if (item.state == AdState::LOADING || item.state == AdState::FAILED) {
            // The wait counts from the request, not from the failure. A load requested at 100 that
            // fails at 103 is reset once the time passes 110, and the next `Update` requests it
            // again.
            if (Time::PreciseNow() - item.lastLoadTime > RETRY_SECONDS) item.state = AdState::NOT_LOADED;
        }
    }
}

bool AndroidBridgeAdSdk::Show(int index, OnClosed onClose) {
    // A refused show still answers its callback, with false, before returning.
    if (!IsAdLoaded(index) || !_adManager) {
        if (onClose) onClose(false);
        return false;
    }
    _adManager->showAd(index);
    // Kept until `OnAdOption` reports the close. A later show of the same index replaces it.
    _adCloseCallback[index] = std::move(onClose);
    return true;
}

bool AndroidBridgeAdSdk::IsAdLoaded(int index) {
    const AdItemInfo* item = Find(index);
    return item && item->state == AdState::READY;
}

void AndroidBridgeAdSdk::OnAppFocus(float) {
    for (auto& [index, item] : _adItems) {
        if (item.state != AdState::READY) item.state = AdState::NOT_LOADED;
    }
}

void AndroidBridgeAdSdk::OnAdStateModify(int index, const std::string&, int state) {
    AdItemInfo* item = Find(index);
    if (!item) return;
    // Only an advertisement that is on screen can earn a reward.
    const bool isOnScreen = item->state == AdState::SHOWING || item->state == AdState::REWARDED;
    // Other states are taken as reported. A reward that arrives while the placement is, say,
    // loading turns into not loaded, so `Update` requests it afresh.
    item->state = state != AdState::REWARDED || isOnScreen ? state : AdState::NOT_LOADED;
}

void AndroidBridgeAdSdk::OnRewardVerify(int index, const std::string& adId, int, int, const std::string&) {
    OnAdStateModify(index, adId, AdState::REWARDED);
}

void AndroidBridgeAdSdk::OnAdOption(int index, const std::string& adId, int option) {
    const AdItemInfo* item = Find(index);
    if (option != JavaAdListener::OPTION_CLOSED || !item) return;
    try {
        // The verdict is read from the state, so this must come before the reset below. The
        // callback is copied first, so it may start another show that replaces the stored one. An
        // index that was never shown yields an empty function and is skipped.
        if (const OnClosed onClose = _adCloseCallback[index]) onClose(item->state == AdState::REWARDED);
    } catch (const std::exception& error) {
        LogError("option {} {}", option, error.what());
    }
    // Reached even when the callback threw a standard exception, so the placement is loaded again
    // by the next `Update`.
    OnAdStateModify(index, adId, AdState::NOT_LOADED);
}

}  // namespace sdk
