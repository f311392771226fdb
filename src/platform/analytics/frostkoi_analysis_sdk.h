#pragma once

#include "platform/analytics/analysis_sdk.h"
#include "platform/analytics/frostkoi_analysis_data.h"

namespace sdk {

// Sends each event to the publisher's event log in a signed request of its own, with no queue and no second try. While
// the log has no address, events are only counted.
class FrostkoiAnalysisSdk : public AnalysisSdk {
public:
    static std::string GenerateMD5(std::string_view txt);

    void Initialize(const game::ChannelConfigItem& config, const std::string& mark) override;
    void SendEvent(std::string_view eventId, std::string_view value) override;
    void SendEvent(std::string_view eventId, const EventValues& values) override;

    void RegisterUserInfo(const Registration& user);
    // Sends the record as it stands.
    void PostData();
    // The log's reply is of no interest.
    void OnSendResult(const EventValues& /*data*/) {}

private:
    std::string _postUrl;
    std::optional<FrostkoiAnalysisData> _frostkoiData;
};

}  // namespace sdk
