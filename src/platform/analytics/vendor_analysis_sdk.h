#pragma once

#include "platform/analytics/analysis_sdk.h"

namespace sdk {

// Hands events to the vendor's analytics, in the vendor's own numbering.
class VendorAnalysisSdk : public AnalysisSdk {
public:
    void Initialize(const game::ChannelConfigItem& config, const std::string& mark) override;
    void SendEvent(std::string_view eventId, std::string_view value) override;
    void SendEvent(std::string_view id, const EventValues& values) override;
    void SendPayEvent(double cash, int payType, double coin) override;
    void SendBonus(double bonus, int bonusType) override;
    void SendPageEvent(std::string_view pageName, int eventId) override;
};

}  // namespace sdk
