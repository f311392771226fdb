#pragma once

#include "engine/base/objects/event.h"
#include "framework/mono_singleton.h"
#include "platform/clock/ntp_synchronizer.h"

namespace sdk {

// The last synchronisation.
struct NTPTimeInfo {
    // The real time at which it was made.
    double StartupOffset = 0;
    framework::DateTime SvrDateTime;
    // Seconds since 1970; 0 until there has been one.
    int64_t SvrTimeStamp = 0;
};

// A clock that the player cannot set. It takes the time from an SNTP server, or failing that from a web endpoint, and
// runs on from there with the engine's real time. Until one of them has answered it reads the device's clock.
class NTPMgr : public framework::MonoSingleton<NTPMgr> {
public:
    static constexpr std::string_view NAME = "NTPMgr";
    // Seconds between two beats of the heartbeat.
    static constexpr int C_NTPSyncInterval = 20;
    static constexpr std::string_view DefaultUserAgent =
        "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; SV1; .NET CLR 1.1.4322; .NET CLR 2.0.50727)";

    // One GET that holds up the caller. The reply is trimmed, and empty after any failure. `cookies` is the value of
    // that header.
    static std::string SyncGetHttpResponse(const std::string& url, int timeout, std::string_view userAgent = {},
                                           std::string_view cookies = {});

    // Holds up the game for up to 13 seconds, then says whether the clock was set. A failure leaves it as it was.
    void DoSyncSessionDirect(const std::function<void(bool)>& callback);

    // In UTC.
    int64_t GetCurNTPTimeStampSec() const;
    framework::DateTime GetCurNTPDateTime() const;
    // In the device's time zone.
    framework::DateTime GetNTPDateTimeLocalZone() const;
    int64_t GetNTPTimeStampSecLocalZone() const;
    // What is left of the day until 23:59:59, such as "03:07:09".
    std::string GetNTPDateTimeLocalZoneAmSpanStr() const;
    void AddSvrTime(int scends) { _curTimeInfo.SvrTimeStamp += scends; }

    // The heartbeat keeps the clock set from a thread of its own, by SNTP only. Its listeners hear the new time stamp,
    // or 0 after a failure.
    void StartHearbeat() { _isWork = true; }
    void StopHearbeat() { _isWork = false; }
    engine::ListenerId AddHearbeatCallBack(std::function<void(int64_t)> handler) {
        return _heartbeatEvent.Add(std::move(handler));
    }
    void RemoveHearbeatCallBack(engine::ListenerId hander) { _heartbeatEvent.Remove(hander); }
    // Starts the wait for the next beat over.
    void SyncImmediately() { _syncWaitedTime = 0; }

private:
    void Update() override;

    bool SyncWithCloud();
    void SetTime(framework::DateTime utc);
    bool IsSynchronized() const { return _curTimeInfo.SvrTimeStamp != 0; }
    double SecondsSinceSync() const;

    NTPSynchronizer _synchronizer;
    NTPTimeInfo _curTimeInfo;
    float _syncWaitedTime = 0;
    bool _isWork = false;
    engine::Event<int64_t> _heartbeatEvent;
};

}  // namespace sdk
