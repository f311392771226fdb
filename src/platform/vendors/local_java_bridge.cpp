/*
 * Plays the Java advertisement and channel managers in C++. Each keeps one listener and posts its
 * answers to it through VendorThread, while the bridge makes both managers once and hands them out
 * by class name. The listener has to be set before a request, because a request without one is
 * dropped and not answered later.
 */
#include "platform/vendors/local_java_bridge.h"

#include <map>

#include "engine/base/log.h"
#include "platform/ads/ad_sdk.h"
#include "platform/vendors/vendor_thread.h"

namespace sdk {

namespace {

class LocalAdManager : public IJavaAdManager {
public:
    // Starting anew forgets the ids but keeps the listener.
    void init(JavaActivity&, const std::string&) override { _adIds.clear(); }
    void initAd(int index, int, const std::string& adId) override { _adIds[index] = adId; }
    void setAdListener(std::shared_ptr<JavaAdListener> listener) override { _listener = std::move(listener); }

    void loadAd(int index) override {
        if (!_listener) return;
        // The id is looked up now, not when the answer runs, because the answer runs later through
        // Background and must not touch the map. An index that initAd has not named gets an empty
        // id.
        VendorThread::Post([listener = _listener, index, adId = _adIds[index]] {
            listener->onStateModify(index, adId, AdState::READY);
        });
    }

    void showAd(int index) override {
        if (!_listener) return;
        // All three calls travel in one answer, so the listener gets them in this order: showing,
        // rewarded, closed. No earlier loadAd is needed.
        VendorThread::Post([listener = _listener, index, adId = _adIds[index]] {
            listener->onStateModify(index, adId, AdState::SHOWING);
            listener->onRewardVerify(index, adId, 1, 1, "reward");
            listener->onAdOption(index, adId, JavaAdListener::OPTION_CLOSED);
        });
    }

private:
    std::shared_ptr<JavaAdListener> _listener;
    std::map<int, std::string> _adIds;
};

class LocalChannelManager : public IJavaChannelManager {
public:
    explicit LocalChannelManager(std::string channelMark) : _channelMark(std::move(channelMark)) {}

    void init(JavaActivity&) override { Answer(&JavaChannelListener::OnInited, _channelMark); }
    void setChannelListener(std::shared_ptr<JavaChannelListener> listener) override { _listener = std::move(listener); }
    void login(JavaActivity&) override { Answer(&JavaChannelListener::OnLogined, "ok"); }
    void logout(JavaActivity&) override { Answer(&JavaChannelListener::OnLogout, "ok"); }
    void doChannelAction(const std::string& aType, const std::string& param) override {
        engine::LogInfo("store channel: action {} {}", aType, param);
    }

private:
    // The member pointer picks which listener method gets the text, so login ends as
    // OnLogined("ok"). The captured shared pointer keeps the listener alive until then.
    void Answer(void (JavaChannelListener::*call)(const std::string&), std::string text) {
        if (_listener) VendorThread::Post([listener = _listener, call, text] { (*listener.*call)(text); });
    }

    std::string _channelMark;
    std::shared_ptr<JavaChannelListener> _listener;
};

}  // namespace

LocalJavaBridge::LocalJavaBridge(std::string channelMark)
    : _ads(std::make_shared<LocalAdManager>()),
      _channel(std::make_shared<LocalChannelManager>(std::move(channelMark))) {}

std::shared_ptr<IJavaAdManager> LocalJavaBridge::AdManager(std::string_view className) {
    // Repeated calls return the same manager, so its listener and ids outlast the caller's
    // pointer. Any other class name gives null.
    return className == IJavaAdManager::CLASS_NAME ? _ads : nullptr;
}

std::shared_ptr<IJavaChannelManager> LocalJavaBridge::ChannelManager(std::string_view className) {
    return className == IJavaChannelManager::CLASS_NAME ? _channel : nullptr;
}

}  // namespace sdk
