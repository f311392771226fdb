/*
 * Chooses the back-end for the configured channel and routes its calls through ChannelSDKManager
 * to the bridge.
 */
#include "platform/channel/channel_sdk.h"

#include "config/general/channel_config.h"
#include "platform/channel/android_channel_sdk.h"
#include "platform/channel/channel_sdk_manager.h"

namespace sdk {

void ChannelSdk::CreateSdk(const game::ChannelConfigItem* config, ChannelInitCallback callback) {
    // A missing row is logged and then treated like a channel without a back-end, so the caller
    // still gets its answer.
    if (!config) engine::LogError("the channel table has no row for this build");
    if (config && config->channelType == static_cast<int>(ChannelSdkType::Hardcore)) {
        std::make_shared<HardcoreChannelSdk>()->Initialize(*config, std::move(callback));
    } else if (callback) {
        callback("", nullptr);
    }
}

void HardcoreChannelSdk::Initialize(const game::ChannelConfigItem&, ChannelInitCallback callback) {
    const auto bridge = std::make_shared<AndroidChannelSDK>();
    // The reference is weak because the bridge keeps the lambda below, which holds this object. A
    // strong one would close a cycle that frees neither.
    _channelSdk = bridge;
    // Stored before the bridge starts, since the lambda reads it whenever the answer comes.
    _initCallback = std::move(callback);
    ChannelSDKManager::Instance()->InitChannelSdk(bridge, [self = shared_from_this()](const std::string& channelMark) {
        if (self->_initCallback) self->_initCallback(channelMark, self);
    });
    _isInitialized = true;
}

void HardcoreChannelSdk::Login() {
    if (IsUsable()) ChannelSDKManager::Instance()->Login();
}

void HardcoreChannelSdk::Logout() {
    if (IsUsable()) ChannelSDKManager::Instance()->Logout();
}

void HardcoreChannelSdk::DoChannelAction(const std::string& aType, const std::string& param) {
    if (IsUsable()) ChannelSDKManager::Instance()->DoChannelAction(aType, param);
}

}  // namespace sdk
