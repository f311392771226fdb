#pragma once

#include <functional>
#include <memory>
#include <string>

namespace game {
struct ChannelConfigItem;
}

namespace sdk {

class ChannelSdk;
class IChannelSDK;

enum class ChannelSdkType { None, Hardcore, Max };

// A channel without a back-end reports an empty mark and null.
using ChannelInitCallback = std::function<void(const std::string& cMark, std::shared_ptr<ChannelSdk> csdk)>;

// The back-end of a store that has a library of its own, which must be up before any other platform service.
class ChannelSdk {
public:
    // Answers at once for a channel that needs no back-end, or whose row is missing. Otherwise it answers when the
    // store does, however long that takes.
    static void CreateSdk(const game::ChannelConfigItem* config, ChannelInitCallback callback);

    virtual ~ChannelSdk() = default;

    virtual void Initialize(const game::ChannelConfigItem& config, ChannelInitCallback callback) = 0;
    virtual void UnInitialize() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void DoChannelAction(const std::string& aType, const std::string& param) = 0;
};

// The stores of the handset makers, which the developer's Android library serves. It may be used before the store has
// answered.
class HardcoreChannelSdk : public ChannelSdk, public std::enable_shared_from_this<HardcoreChannelSdk> {
public:
    void Initialize(const game::ChannelConfigItem& config, ChannelInitCallback callback) override;
    void UnInitialize() override { _isInitialized = false; }
    void Login() override;
    void Logout() override;
    void DoChannelAction(const std::string& aType, const std::string& param) override;

private:
    bool IsUsable() const { return _isInitialized && !_channelSdk.expired(); }

    bool _isInitialized = false;
    // ChannelSDKManager owns the bridge, and the bridge keeps this object alive while the store is awaited.
    std::weak_ptr<IChannelSDK> _channelSdk;
    ChannelInitCallback _initCallback;
};

}  // namespace sdk
