/*
 * Keeps the one current bridge and forwards calls to it. Login, Logout and DoChannelAction do
 * nothing while there is none.
 */
#include "platform/channel/channel_sdk_manager.h"

#include "platform/vendors/java_bridge.h"

namespace sdk {

void ChannelSDKManager::InitChannelSdk(std::shared_ptr<IChannelSDK> channelSdk, ChannelAnswer callback) {
    // A later call replaces the bridge and gives up this owner's hold on the former one.
    _channelSdk = std::move(channelSdk);
    if (_channelSdk) {
        // The names go first because InitSdk looks up the Java manager by them.
        _channelSdk->InitNativeClassInfo(IJavaChannelManager::CLASS_NAME, IJavaChannelManager::LISTENER_NAME);
        _channelSdk->InitSdk(GetNode().Name(), std::move(callback));
    } else if (callback) {
        callback("");
    }
}

void ChannelSDKManager::Login() {
    if (_channelSdk) _channelSdk->Login();
}

void ChannelSDKManager::Logout() {
    if (_channelSdk) _channelSdk->Logout();
}

void ChannelSDKManager::DoChannelAction(const std::string& aType, const std::string& param) {
    if (_channelSdk) _channelSdk->DoChannelAction(aType, param);
}

}  // namespace sdk
