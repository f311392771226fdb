#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/analytics/event_types.h"

namespace game {
struct ChannelConfigItem;
}

namespace sdk {

enum class AnalysisSdkType { None, Vendor, Dawnmoth, Frostkoi, Max };

// One of the places that analytics events go to. Nothing is sent while it is not initialised.
class AnalysisSdk {
public:
    // Initialised; null for a kind that does not exist. `mark` tells the groups of an A/B test apart.
    static std::unique_ptr<AnalysisSdk> CreateSdk(AnalysisSdkType type, const game::ChannelConfigItem& config,
                                                  const std::string& mark);
    static EventValues InitDeviceModel();
    // In UTC, such as "2024-03-05T08:09:10.123Z".
    static std::string GetISOTimeNow();

    virtual ~AnalysisSdk() = default;

    virtual void Initialize(const game::ChannelConfigItem& config, const std::string& mark) = 0;
    virtual void UnInitialize() { _isInitialized = false; }
    // An empty value makes a plain event.
    virtual void SendEvent(std::string_view eventId, std::string_view value) = 0;
    virtual void SendEvent(std::string_view id, const EventValues& values) = 0;
    // Only the vendor takes these three. The numbers are those of PayType, BonusType and PageEvent.
    virtual void SendPayEvent(double /*cash*/, int /*payType*/, double /*coin*/) {}
    virtual void SendBonus(double /*bonus*/, int /*bonusType*/) {}
    virtual void SendPageEvent(std::string_view /*pageName*/, int /*eventId*/) {}

protected:
    bool _isInitialized = false;
};

}  // namespace sdk
