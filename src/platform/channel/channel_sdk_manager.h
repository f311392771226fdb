#pragma once

#include <memory>
#include <string>

#include "framework/mono_singleton.h"

namespace sdk {

using ChannelAnswer = std::function<void(const std::string&)>;

// A bridge to a store's library.
class IChannelSDK : public engine::Object {
public:
    // `cb` hears the store's mark once its library is up.
    virtual void InitSdk(const std::string& objName, ChannelAnswer cb) = 0;
    virtual void OnInited(const std::string& channelMark) = 0;
    virtual void Login() = 0;
    virtual void OnLogined(const std::string& param) = 0;
    virtual void Logout() = 0;
    virtual void OnLogout(const std::string& param) = 0;
    virtual void DoChannelAction(const std::string& aType, const std::string& param) = 0;
    virtual void InitNativeClassInfo(const std::string& managerName, const std::string& listenerName) = 0;
    virtual void OnAppFocus(float time) = 0;
};

// Owns the bridge to the store for the whole run, and passes every call on to it.
class ChannelSDKManager : public MonoSingleton<ChannelSDKManager> {
public:
    static constexpr std::string_view NAME = "ChannelSDKManager";

    // Without a bridge the callback hears an empty mark at once.
    void InitChannelSdk(std::shared_ptr<IChannelSDK> channelSdk, ChannelAnswer callback);
    void Login();
    void Logout();
    void DoChannelAction(const std::string& aType, const std::string& param);

private:
    std::shared_ptr<IChannelSDK> _channelSdk;
};

}  // namespace sdk
