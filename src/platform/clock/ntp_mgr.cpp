/*
 * Keeps the time as a pair: the server's UTC time and the engine's real time at the moment it was
 * stored. Readings add the real time that has passed since. DoSyncSessionDirect blocks its caller
 * and tries SNTP, then the web endpoint. Update instead starts a background synchroniser and polls
 * its state for the outcome. Both store a new time through SetTime. A stamp of 0 means that no
 * synchronisation has succeeded, and readings then use the device's clock.
 */
#include "platform/clock/ntp_mgr.h"

#include <cmath>

#include "engine/base/strings.h"
#include "engine/net/json.h"
#include "engine/net/network.h"
#include "platform/clock/ntp_util.h"
#include "platform/service_keys.h"

namespace sdk {

using namespace engine;
using framework::DateTime;

namespace {

constexpr std::string_view CLOUD_TIME_PATH = "/v1/now";
constexpr int CLOUD_TIMEOUT_SECONDS = 10;

struct CloudTimeSycRsp {
    // Seconds since 1970 in UTC; 0 when the reply does not say.
    int64_t CurrentTime = 0;
};

// The endpoint's own way to fail, the text "error", is one of the replies that do not parse.
CloudTimeSycRsp ReadCloudTime(const std::string& reply) {
    try {
        return {ParseJson(reply)["CurrentTime"].AsInt64()};
    } catch (const FormatError&) {
        return {};
    }
}

}  // namespace

std::string NTPMgr::SyncGetHttpResponse(const std::string& url, int timeout, std::string_view userAgent,
                                        std::string_view cookies) {
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = static_cast<float>(timeout);
    request.useHttp10 = ToLower(url).starts_with("https");
    request.headers.emplace_back("User-Agent", userAgent.empty() ? DefaultUserAgent : userAgent);
    if (!cookies.empty()) request.headers.emplace_back("Cookie", cookies);
    const HttpResponse response = Use<Network>().SendAndWait(request);
    return response.Succeeded() ? std::string(Trim(response.Text())) : std::string();
}

void NTPMgr::DoSyncSessionDirect(const std::function<void(bool)>& callback) {
    bool isSet = false;
    // DoWork calls the lambda before it returns, so capturing the local by reference holds. The
    // temporary synchroniser keeps this exchange apart from the state and buffer that the
    // heartbeat's worker uses.
    NTPSynchronizer().DoWork([&](bool ok, DateTime utc) {
        if (ok) SetTime(utc);
        isSet = ok;
    });
    if (!isSet) {
        LogError("NTP DoFirstSyncSession Error");
        isSet = SyncWithCloud();
    }
    if (callback) callback(isSet);
}

bool NTPMgr::SyncWithCloud() {
    const std::string url = ServiceUrl(ServiceKey::CLOUD_TIME_URL, CLOUD_TIME_PATH);
    const std::string reply = SyncGetHttpResponse(url, CLOUD_TIMEOUT_SECONDS);
    LogInfo("NTP Second Sync{}", LogExcerpt(reply));
    // Only a time that passes the plausibility check reaches the clock; otherwise the former
    // setting stays.
    const std::optional<DateTime> utc = NTPUtil::BelievableUtcOfSeconds(ReadCloudTime(reply).CurrentTime);
    if (utc) SetTime(*utc);
    return utc.has_value();
}

void NTPMgr::SetTime(DateTime utc) {
    _curTimeInfo = {.StartupOffset = Time::PreciseRealNow(),
                    .SvrDateTime = utc,
                    .SvrTimeStamp = NTPUtil::CaculateTimeStampSec(utc)};
}

// Means something only after a synchronisation, so callers test IsSynchronized first.
double NTPMgr::SecondsSinceSync() const {
    return Time::PreciseRealNow() - _curTimeInfo.StartupOffset;
}

// Rounds the elapsed time to whole seconds: a stamp of 5000 set at real time 100.0 reads 5008 at
// 107.6. GetCurNTPDateTime adds the 7.6 unrounded, so the two can differ by up to half a second.
int64_t NTPMgr::GetCurNTPTimeStampSec() const {
    if (!IsSynchronized()) return NTPUtil::CaculateTimeStampSec(DateTime::UtcNow());
    return _curTimeInfo.SvrTimeStamp + std::llround(SecondsSinceSync());
}

DateTime NTPMgr::GetCurNTPDateTime() const {
    return IsSynchronized() ? _curTimeInfo.SvrDateTime.AddSeconds(SecondsSinceSync()) : DateTime::UtcNow();
}

DateTime NTPMgr::GetNTPDateTimeLocalZone() const {
    return NTPUtil::LocalDateTime(static_cast<double>(GetCurNTPTimeStampSec()));
}

int64_t NTPMgr::GetNTPTimeStampSecLocalZone() const {
    return NTPUtil::CaculateTimeStampSec(GetNTPDateTimeLocalZone());
}

std::string NTPMgr::GetNTPDateTimeLocalZoneAmSpanStr() const {
    const DateTime now = GetNTPDateTimeLocalZone();
    // The day's last second lies 86399 seconds after midnight. At 20:52:50 that leaves 11229
    // seconds, which is 3:07:09.
    const DateTime lastSecond = now.Date().AddSeconds(DateTime::SECONDS_PER_DAY - 1);
    return framework::Util::FormatTime(static_cast<int>(lastSecond.SecondsSince(now)));
}

// The wait grows only while no exchange is under way, because the sum stands behind the test for
// Working. The first request therefore also goes out only after more than 20 seconds.
void NTPMgr::Update() {
    if (!_isWork) return;
    const NTPSynchronizerState state = _synchronizer.CurState;
    if (state == NTPSynchronizerState::Succeed) {
        SetTime(_synchronizer.RspUTCDT);
        // Back to None, so that one outcome is raised once and not again on the next update.
        _synchronizer.CurState = NTPSynchronizerState::None;
        _heartbeatEvent.Raise(_curTimeInfo.SvrTimeStamp);
    } else if (state == NTPSynchronizerState::NetNotReachable || state == NTPSynchronizerState::Failed) {
        LogError("=============>同步网络时间Failed<===============");
        _synchronizer.CurState = NTPSynchronizerState::None;
        _heartbeatEvent.Raise(0);
        _syncWaitedTime = 0;
    } else if (state != NTPSynchronizerState::Working && (_syncWaitedTime += Time::RealDelta()) > C_NTPSyncInterval) {
        _syncWaitedTime = 0;
        // Without a network this returns with NetNotReachable set, which the next update reports
        // to the listeners as 0.
        _synchronizer.DoWorkWithThread();
    }
}

}  // namespace sdk
