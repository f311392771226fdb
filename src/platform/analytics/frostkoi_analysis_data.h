#pragma once

#include "framework/date_time.h"
#include "platform/analytics/counter_store.h"
#include "platform/analytics/event_types.h"

namespace sdk {

enum class ECategory { Event, Timeline };

// The record that the publisher's event log takes, overwritten in place for each event. The publisher's side relies on
// the order of its keys, and on numbers coming as text. If the counters failed to load, the identity and the counts
// stay empty.
class FrostkoiAnalysisData {
public:
    static std::string GenerateSessionId();

    // Counts as one start of the game.
    explicit FrostkoiAnalysisData(const std::string& mark);

    void InitData(const std::string& channeName, const std::string& gameId, const std::string& gameVersion,
                  const std::string& deviceId, const EventValues& deviceModel, std::string appsercet);
    void InitUserInfo(const Registration& user);
    // Also keeps it for later runs.
    void RegisterUserInfo(const Registration& user);
    void SetEventData(ECategory category, std::string_view eventId, const EventValues& param);
    std::string ToJson() const;

    // The secret that signs the record, and is no part of it.
    const std::string& Appsercet() const { return _appsercet; }

private:
    void RefreshEventTime(const std::string& eventId);

    engine::Value _datas;
    EventCounts _per_times;
    AnalysisSdkUserData _sdkData;
    framework::DateTime _bootTime = framework::DateTime::Now();
    std::string _appsercet;
    // Seconds from _bootTime to the last counted event.
    double _lastDtTime = 0;
};

}  // namespace sdk
