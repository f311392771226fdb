#pragma once

#include "platform/channel/channel_sdk_manager.h"
#include "platform/vendors/java_bridge.h"

namespace sdk {

// Hears the Java channel manager on its thread, and repeats each call on the main thread.
class ChannelListenerCallback : public JavaChannelListener {
public:
    using JavaChannelListener::JavaChannelListener;

    void OnInited(const std::string& channelMark) override { Post(channelInited, channelMark); }
    void OnLogined(const std::string& param) override { Post(channelLogined, param); }
    void OnLogout(const std::string& param) override { Post(channelLogout, param); }

    // Set them before the Java side is given the listener.
    ChannelAnswer channelInited;
    ChannelAnswer channelLogined;
    ChannelAnswer channelLogout;

private:
    static void Post(const ChannelAnswer& callback, const std::string& text);
};

// The bridge to the channel manager of the developer's Android library. If the manager or the activity cannot be
// reached it sends nothing, and no answer comes.
class AndroidChannelSDK : public IChannelSDK {
public:
    void InitSdk(const std::string& objName, ChannelAnswer cb) override;
    void OnInited(const std::string& channelMark) override;
    void Login() override;
    void OnLogined(const std::string& param) override;
    void Logout() override;
    void OnLogout(const std::string& param) override;
    void DoChannelAction(const std::string& aType, const std::string& param) override;
    void InitNativeClassInfo(const std::string& managerName, const std::string& listenerName) override;
    void OnAppFocus(float) override {}
    void Update() {}

private:
    bool IsConnected() const { return _channelManager && _playerActivity; }

    std::shared_ptr<IJavaChannelManager> _channelManager;
    std::shared_ptr<JavaActivity> _playerActivity;
    std::string _managerClassName;
    std::string _listenerClassName;
    ChannelAnswer _initCallback;
};

}  // namespace sdk
