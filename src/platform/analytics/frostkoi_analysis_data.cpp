/*
 * Keeps a single record whose keys are laid down once, in the constructor, and whose values are
 * replaced afterwards. The constructor loads the counters and copies the stored identity and
 * registration into the record, and InitData adds channel, game and device. For each event
 * SetEventData updates and saves the counters before it writes the event's own fields, and ToJson
 * then gives the text to send.
 */
#include "platform/analytics/frostkoi_analysis_data.h"

#include "engine/net/crypto.h"
#include "engine/net/json.h"
#include "platform/analytics/analysis_sdk.h"
#include "platform/analytics/record_fields.h"

namespace sdk {

namespace {

// A new key belongs in this list at its proper place, so that a later Set replaces a value and
// does not decide the order.
constexpr std::string_view KEYS_IN_ORDER[] = {
    // Who plays, and on what
    "session_id", "uuid", "uuid_create_time", "channel_id", "game_id", "game_version", "client_time", "device_id",
    "device_model",
    // The registration
    "user_id", "user_register_time", "user_register_version", "user_register_channel_id",
    "user_register_channel_source",
    // The event
    "category", "id", "game_data",
    // The counters, and the A/B mark
    "login_duration", "login_daily_times", "login_total_times", "total_duration", "daily_duration", "id_times",
    "id_daily_times", "id_total_times", "ab_test"};

}  // namespace

std::string FrostkoiAnalysisData::GenerateSessionId() {
    return engine::RandomGuid();
}

FrostkoiAnalysisData::FrostkoiAnalysisData(const std::string& mark) {
    // Comes first, since the uuid, its creation time and the registration below are read from the
    // loaded store.
    _sdkData.Load();
    // Gives every key an empty value before any real one is set, so the order does not depend on
    // which methods are called later, or when.
    for (const std::string_view key : KEYS_IN_ORDER) _datas.Set(key, "");
    _datas.Set("session_id", GenerateSessionId());
    _datas.Set("uuid", _sdkData.uuid);
    _datas.Set("uuid_create_time", _sdkData.uuidCreateTime);
    _datas.Set("category", "event");
    _datas.Set("ab_test", mark);
    InitUserInfo(_sdkData.registration);
}

void FrostkoiAnalysisData::InitData(const std::string& channeName, const std::string& gameId,
                                    const std::string& gameVersion, const std::string& deviceId,
                                    const EventValues& deviceModel, std::string appsercet) {
    // Kept in a member and not in _datas, so ToJson cannot include it.
    _appsercet = std::move(appsercet);
    _datas.Set("channel_id", channeName);
    _datas.Set("game_id", gameId);
    _datas.Set("game_version", gameVersion);
    _datas.Set("device_id", deviceId);
    _datas.Set("device_model", ToObject(deviceModel));
}

void FrostkoiAnalysisData::InitUserInfo(const Registration& user) {
    _datas.Set("user_id", TextOrNull(user.userId));
    _datas.Set("user_register_time", TextOrNull(user.registerTime));
    _datas.Set("user_register_channel_id", TextOrNull(user.registerChannel));
    _datas.Set("user_register_channel_source", TextOrNull(user.registerSource));
    _datas.Set("user_register_version", TextOrNull(user.registerVersion));
}

void FrostkoiAnalysisData::RegisterUserInfo(const Registration& user) {
    // The store and the record hold separate copies. Updating both lets the next event carry the
    // new registration without another load.
    _sdkData.RegisterUserInfo(user);
    InitUserInfo(user);
}

void FrostkoiAnalysisData::SetEventData(ECategory category, std::string_view eventId, const EventValues& param) {
    RefreshEventTime(std::string(eventId));
    _datas.Set("id", eventId);
    _datas.Set("category", category == ECategory::Event ? "Event" : "Timeline");
    _datas.Set("game_data", ToObject(param));
}

std::string FrostkoiAnalysisData::ToJson() const {
    return engine::ToJson(_datas);
}

void FrostkoiAnalysisData::RefreshEventTime(const std::string& eventId) {
    // Without loaded counters nothing is counted or saved, and client_time is not refreshed
    // either. The event's id and values are still set by SetEventData.
    if (!_sdkData.LoadFinish()) return;
    // Clears yesterday's counts before this event is added, so that it counts as the new day's
    // first.
    _sdkData.CheckTime();
    SDKRawData& counters = _sdkData.rawData;
    _datas.Set("id_total_times", std::to_string(++counters.lifeEventCnt[eventId]));
    _datas.Set("id_daily_times", std::to_string(++counters.dailyEventCnt[eventId]));
    _datas.Set("id_times", std::to_string(++_per_times[eventId]));

    const double seconds = framework::DateTime::Now().SecondsSince(_bootTime);
    // Events at 40 and 100 seconds add 40 and then 60. If the file already held 300 seconds for
    // today, daily_duration ends at 400 while login_duration is 100.
    counters.dayOnlineTime += seconds - std::exchange(_lastDtTime, seconds);
    _datas.Set("login_duration", WholeSeconds(seconds));
    _datas.Set("daily_duration", WholeSeconds(counters.dayOnlineTime));
    _datas.Set("login_daily_times", std::to_string(counters.dayLoginTimes));
    _datas.Set("login_total_times", std::to_string(_sdkData.totalLoginTimes));
    _datas.Set("client_time", AnalysisSdk::GetISOTimeNow());
    // Saved last, so the file includes this event's counts and the online time up to it.
    _sdkData.Save();
}

}  // namespace sdk
