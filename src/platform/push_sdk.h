#pragma once

#include <memory>
#include <string>

namespace framework {
class DateTime;
}

namespace game {
struct ChannelConfigItem;
}

namespace sdk {

// Schedules the notifications that call the player back while the game is closed.
class PushSdk {
public:
    static std::unique_ptr<PushSdk> CreateSdk(const game::ChannelConfigItem& config);

    virtual ~PushSdk() = default;

    virtual void Initialize(const game::ChannelConfigItem& config) = 0;
    virtual void UnInitialize() = 0;
    virtual void Notify(int groupId, const std::string& title, const std::string& msg,
                        const framework::DateTime& time) = 0;
    virtual void ClearNotify() = 0;
};

// The game shows no notifications on this platform.
class AndroidPushSdk : public PushSdk {
public:
    void Initialize(const game::ChannelConfigItem&) override {}
    void UnInitialize() override {}
    void Notify(int, const std::string&, const std::string&, const framework::DateTime&) override {}
    void ClearNotify() override {}
};

inline std::unique_ptr<PushSdk> PushSdk::CreateSdk(const game::ChannelConfigItem& config) {
    auto sdk = std::make_unique<AndroidPushSdk>();
    sdk->Initialize(config);
    return sdk;
}

}  // namespace sdk
