/*
 * Sends each event as one signed POST. Initialize must come first: it works out the address and
 * builds the record. Both SendEvent overloads then write their event into that one shared record,
 * and PostData turns it into JSON, signs it and posts it.
 */
#include "platform/analytics/frostkoi_analysis_sdk.h"

#include "config/general/channel_config.h"
#include "core/global.h"
#include "engine/net/crypto.h"
#include "framework/device/device_helper.h"
#include "framework/web_request_manager.h"
#include "platform/service_keys.h"

namespace sdk {

using game::Global;

namespace {

constexpr std::string_view EVENT_PATH = "/client/v1/event/log/put";
// What the publisher knows the game by.
constexpr const char* GAME_ID = "zelthorn_origin";

}  // namespace

std::string FrostkoiAnalysisSdk::GenerateMD5(std::string_view txt) {
    return engine::Md5Hex(engine::AsBytes(txt));
}

void FrostkoiAnalysisSdk::Initialize(const game::ChannelConfigItem& config, const std::string& mark) {
    _postUrl = ServiceUrl(ServiceKey::EVENT_LOG_URL, EVENT_PATH);
    _frostkoiData.emplace(mark);
    _frostkoiData->InitData(config.channelMark, GAME_ID, Global::GameVersion(), framework::DeviceHelper::GetDeviceId(),
                            InitDeviceModel(), framework::Setting::ServiceValue(ServiceKey::EVENT_LOG_SECRET));
    _isInitialized = true;
}

void FrostkoiAnalysisSdk::SendEvent(std::string_view eventId, std::string_view value) {
    // An empty value gives an event without attributes, while "x" becomes the single entry default
    // = "x".
    SendEvent(eventId, value.empty() ? EventValues() : EventValues{EventValue("default", value)});
}

void FrostkoiAnalysisSdk::SendEvent(std::string_view eventId, const EventValues& values) {
    if (!_isInitialized) return;
    _frostkoiData->SetEventData(ECategory::Event, eventId, values);
    PostData();
}

void FrostkoiAnalysisSdk::RegisterUserInfo(const Registration& user) {
    // Before Initialize there is no record, and the registration is dropped, not kept for later.
    if (_frostkoiData) _frostkoiData->RegisterUserInfo(user);
}

void FrostkoiAnalysisSdk::PostData() {
    if (!_isInitialized || _postUrl.empty()) return;
    const std::string data = _frostkoiData->ToJson();
    // The sign is the MD5 of the JSON text with Appsercet() appended directly, so the text that is
    // signed must be the very string sent as data.
    const framework::StringDictionary body = {{"sign", GenerateMD5(data + _frostkoiData->Appsercet())}, {"data", data}};
    Global::WebRequestManager()->Post(_postUrl, body);
}

}  // namespace sdk
