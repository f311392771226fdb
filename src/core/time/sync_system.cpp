/*
 * Keeps a server time stamp beside the device's clock. SyncServerTime fetches it, TakeReply checks
 * and stores it, and Update moves it on each frame. CurrentZoneTimeStamp and CheckTime use it only
 * while HasServerTime holds, and otherwise go by the device alone.
 */
#include "core/time/sync_system.h"

#include <algorithm>
#include <cstdlib>

#include "core/global.h"
#include "engine/net/json.h"
#include "engine/net/network.h"
#include "engine/scene/time.h"
#include "framework/logger.h"
#include "framework/settings/setting.h"
#include "framework/util.h"
#include "framework/web_request_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// The last second of the year 9999, where dates end.
constexpr int64_t LATEST_TIME_STAMP = 253'402'300'799;

std::string ServerUrl() {
    const std::string host = Setting::ServiceValue("serverTimeHost");
    return host.empty() ? host : host + "/gettime";
}

}  // namespace

int64_t SyncSystem::CurrentZoneTimeStamp() {
    const int64_t local = Util::CaculateTimeStamp(DateTime::Now());
    // The later of the two wins. If the device says 1,000,000 and the server's stamp in local time
    // is 1,000,600, the result is 1,000,600; a device that runs ahead keeps its own time.
    return Get().HasServerTime() ? std::max(local, Get()._remoteTimeStamp + Time::UtcOffset()) : local;
}

bool SyncSystem::IsNetReachable() {
    return Use<Network>().IsReachable();
}

bool SyncSystem::CheckTime() {
    if (!Get().HasServerTime()) return true;
    // Both sides are in UTC, so the time zone plays no part. A gap of 900 seconds passes either
    // way, 901 does not.
    return std::abs(Util::CaculateTimeStamp(DateTime::UtcNow()) - Get()._remoteTimeStamp) <= CHECK_TIME_RANGE;
}

void SyncSystem::SyncServerTime(OnSynced callback) {
    SyncSystem& self = Get();
    if (!self._isOpenServerCheck) return callback(ESyncRemoteState::Success);
    // The old stamp stops counting as soon as a new request begins, and counts again only when a
    // reply is accepted.
    self._requestSuccess = false;
    if (!IsNetReachable()) return callback(ESyncRemoteState::NetNotReachable);
    auto onReply = [callback = std::move(callback)](bool success, const Bytes&, const std::string& content) {
        callback(success && Get().TakeReply(content) ? ESyncRemoteState::Success : ESyncRemoteState::Failed);
    };
    Global::WebRequestManager()->Request(ServerUrl(), std::move(onReply));
}

// The reply is {"code": 0, "obj": {"unix_time": 1700000000}}, whose code tells nothing more.
bool SyncSystem::TakeReply(const std::string& content) {
    try {
        const int64_t stamp = ParseJson(content)["obj"]["unix_time"].AsInt64();
        // Thrown before the stamp is stored, so a rejected reply leaves the former one as it was.
        if (stamp < 0 || stamp > LATEST_TIME_STAMP) throw FormatError("the time is out of range");
        _remoteTimeStamp = stamp;
    } catch (const FormatError& error) {
        CLogger::Log(ELoggerLevel::Error, "The time service's reply cannot be read: {0}", error.what());
        return false;
    }
    _isStart = true;
    _requestSuccess = true;
    return true;
}

void SyncSystem::Update() {
    SyncSystem& self = Get();
    if (!self._isStart || !self._isOpenServerCheck) return;
    self._deltaTime += Time::RealDelta();
    // Only whole seconds go into the stamp and the rest is carried over: 0.7 left plus a tick of
    // 0.5 makes 1.2, which adds 1 and keeps 0.2.
    const int wholeSeconds = static_cast<int>(self._deltaTime);
    self._remoteTimeStamp += wholeSeconds;
    self._deltaTime -= static_cast<float>(wholeSeconds);
}

}  // namespace game
