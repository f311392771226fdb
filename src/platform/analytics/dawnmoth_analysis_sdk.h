#pragma once

#include "platform/analytics/analysis_sdk.h"
#include "platform/analytics/counter_store.h"

namespace sdk {

// The developer's record of the latest event: who is playing on what, and how often the event has come.
class DawnMothAnalysisData {
public:
    DawnMothAnalysisData(const game::ChannelConfigItem& config, const std::string& mark);

    void SetEventData(std::string_view eventId, const EventValues& param);
    void SetSingleEventData(std::string_view eventId, std::string_view value);
    // This one does not count the event.
    void SetOnceEventData(std::string_view eventId, const EventValues& param);
    void SetSingleOnceEventData(std::string_view eventId, std::string_view value) {
        SetSingleEventData(eventId, value);
    }
    std::string ToJson() const;

private:
    void RefreshEventTime(const std::string& eventId);

    engine::Value _datas;
    EventCounts _per_times;
    SDKData _sdkData;
    // Global::BootTime at the last counted event.
    float _lastSendLoginTime = 0;
};

// The developer's own analytics. It counts events and keeps their record, and nothing leaves the device.
class DawnmothAnalysisSdk : public AnalysisSdk {
public:
    void Initialize(const game::ChannelConfigItem& config, const std::string& mark) override;
    void SendEvent(std::string_view eventId, std::string_view value) override;
    void SendEvent(std::string_view id, const EventValues& values) override;

    // Records are not uploaded, although the channel row says where they would go.
    void PostData() {}
    const std::string& PostUrl() const { return _postUrl; }

private:
    std::string _postUrl;
    std::optional<DawnMothAnalysisData> _dawnMothAnalysisData;
};

}  // namespace sdk
