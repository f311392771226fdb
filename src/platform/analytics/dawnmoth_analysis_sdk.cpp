/*
 * Builds one record about player, device and game, and overwrites its event fields each time an
 * event comes. DawnmothAnalysisSdk passes events on only while it is initialised. A counted event
 * first goes through RefreshEventTime, which updates the stored counters and saves them, and then
 * its id and values are put in the record. ToJson gives the record as it stands after the latest
 * event.
 */
#include "platform/analytics/dawnmoth_analysis_sdk.h"

#include "config/general/channel_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/net/json.h"
#include "framework/device/device_manager.h"
#include "platform/analytics/record_fields.h"

namespace sdk {

using namespace engine;
using game::Global;

namespace {

Value DeviceModel(const framework::DeviceInfo& device) {
    return ToObject({{"brand", device.brand},
                     {"model", device.model},
                     {"platform", device.platform},
                     {"system_version", device.system_version}});
}

}  // namespace

DawnMothAnalysisData::DawnMothAnalysisData(const game::ChannelConfigItem& config, const std::string& mark) {
    const game::GameDataManager& player = *Global::GameDataManager();
    framework::DeviceManager& device = *Global::DeviceManager();
    LogInfo("user id {}", player.UserId());
    // The fields set to empty text are filled in by events. Those for counts and times stay empty
    // if the counters could not be loaded.
    _datas = Value::Map{{"user_id", player.UserId()},
                        {"user_register_time", player.UserCreateTime()},
                        {"channel_id", config.channelMark},
                        {"game_id", config.game_id},
                        {"game_version", Global::GameVersion()},
                        {"device_model", DeviceModel(device.GetDeviceInfo())},
                        {"category", "event"},
                        {"device_id", device.DeviceId()},
                        {"id", ""},
                        {"game_data", ""},
                        {"online_time", ""},
                        {"day_online_time", ""},
                        {"day_login_times", ""},
                        {"logins_times", std::to_string(player.LoginTimes())},
                        {"id_life_times", ""},
                        {"id_day_times", ""},
                        {"id_per_times", ""},
                        {"ab_test", mark},
                        {"idfa", device.DeviceIdfa()}};
    // Loading counts a start of the game, so it is done once for each record and not for each
    // event.
    _sdkData.Load();
}

void DawnMothAnalysisData::SetEventData(std::string_view eventId, const EventValues& param) {
    RefreshEventTime(std::string(eventId));
    SetOnceEventData(eventId, param);
}

void DawnMothAnalysisData::SetSingleEventData(std::string_view eventId, std::string_view value) {
    // The value is named after its event: id "level" with value "3" becomes "level_val" holding
    // "3".
    SetEventData(eventId, {EventValue(std::string(eventId) + "_val", value)});
}

void DawnMothAnalysisData::SetOnceEventData(std::string_view eventId, const EventValues& param) {
    // Only these two fields change, so the counts in the record remain those of the last counted
    // event.
    _datas.Set("id", eventId);
    _datas.Set("game_data", ToObject(param));
}

std::string DawnMothAnalysisData::ToJson() const {
    return engine::ToJson(_datas);
}

void DawnMothAnalysisData::RefreshEventTime(const std::string& eventId) {
    // Returning here also skips the Save below, which would otherwise replace a file that failed
    // to load.
    if (!_sdkData.LoadFinish()) return;
    // Must come before the counting, or the first event of a new day would be cleared together
    // with the old day's counts.
    _sdkData.CheckTime();
    SDKRawData& counters = _sdkData.rawData;
    // A new id starts at 0 in each map, so its first event gives "1". The three counts cover all
    // runs, the current day and the life of this object.
    _datas.Set("id_life_times", std::to_string(++counters.lifeEventCnt[eventId]));
    _datas.Set("id_day_times", std::to_string(++counters.dailyEventCnt[eventId]));
    _datas.Set("id_per_times", std::to_string(++_per_times[eventId]));

    const float now = Global::BootTime();
    // Adds only the time since the last counted event: with 100 stored and now at 130, the day
    // gains 30 seconds. The first event adds all the time since boot, as the stored value starts
    // at 0.
    counters.dayOnlineTime += now - std::exchange(_lastSendLoginTime, now);
    _datas.Set("online_time", WholeSeconds(now));
    _datas.Set("day_online_time", WholeSeconds(counters.dayOnlineTime));
    _datas.Set("day_login_times", std::to_string(counters.dayLoginTimes));
    _sdkData.Save();
}

void DawnmothAnalysisSdk::Initialize(const game::ChannelConfigItem& config, const std::string& mark) {
    // Calling Initialize again replaces the record, which loads the file anew and counts another
    // start.
    _dawnMothAnalysisData.emplace(config, mark);
    _postUrl = config.analysisURL;
    // Set once the record exists, because the SendEvent methods dereference the optional on the
    // strength of this flag.
    _isInitialized = true;
}

void DawnmothAnalysisSdk::SendEvent(std::string_view eventId, std::string_view value) {
    // Takes the other overload with no values, so a plain event is counted but gets no "_val"
    // entry.
    if (value.empty()) return SendEvent(eventId, EventValues());
    if (_isInitialized) _dawnMothAnalysisData->SetSingleEventData(eventId, value);
}

void DawnmothAnalysisSdk::SendEvent(std::string_view id, const EventValues& values) {
    if (_isInitialized) _dawnMothAnalysisData->SetEventData(id, values);
}

}  // namespace sdk
