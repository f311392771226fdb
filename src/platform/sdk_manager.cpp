/*
 * Sets up the platform back-ends and passes channel and notification calls on to them. InitSdks
 * asks for the store channel first. Its answer settles the channel marks in OnChannelReady,
 * CreateBackEnds then makes the other back-ends from the channel row and those marks, and the
 * reload of the seven-day table comes last and takes the caller's callback. The back-ends sit in
 * members that are null until then, so the forwarding methods test theirs before each call.
 */
#include "platform/sdk_manager.h"

#include <algorithm>
#include <array>

#include "config/cast/model_config.h"
#include "config/config_manager.h"
#include "config/general/channel_config.h"
#include "config/general/global_config.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "platform/ads/ads_sdk.h"
#include "platform/analytics/analysis_sdk.h"
#include "platform/bug_report_sdk.h"
#include "platform/channel/channel_marks.h"
#include "platform/channel/channel_sdk.h"
#include "platform/push_sdk.h"

namespace sdk {

using namespace engine;
using game::ChannelConfigItem;
using game::Global;

namespace {

constexpr const char* SEVEN_DAY_CONFIG_PATH = "data/configs/sevendayconfig.bytes";

constexpr std::array<std::string_view, 5> CHANNELS_WITH_CONTACT_INFO = {
    ChannelMarks::android_taptap, ChannelMarks::android_kuaibao, ChannelMarks::ios_release, ChannelMarks::ios_debug,
    ChannelMarks::android_debug};

// Marks are compared whole: android_taptap gives "_tap", and a channel without a line here gets an
// empty suffix.
const char* ResourceMarkOf(std::string_view channelMark) {
    if (channelMark == ChannelMarks::android_taptap) return "_tap";
    if (channelMark == ChannelMarks::android_4399) return "_yxdq";
    if (channelMark == ChannelMarks::android_kuaibao) return "_bmh";
    return "";
}

// Turns a missing row into a default-made one, so that callers can read a field or pass a
// reference without testing the pointer.
ChannelConfigItem RowOrBlank(const ChannelConfigItem* row) {
    return row ? *row : ChannelConfigItem();
}

}  // namespace

// Defined here and not in the header, which only forward-declares the back-ends: the unique_ptr
// members need the complete types to destroy them.
SDKManager::SDKManager() = default;
SDKManager::~SDKManager() = default;

// Only the advertisement back-end is told to shut down. The pointers to all the back-ends are
// kept.
void SDKManager::UnInitialize() {
    if (_adsSdk) _adsSdk->UnInitialize();
    _isInitialized = false;
}

// The direction of the focus change is not looked at. A time of 600 reloads the advertisements,
// 599 leaves them alone.
void SDKManager::OnAppFocus(bool, float time) {
    if (time >= ONFOCUS_RELOAD_AD_TIME && _adsSdk) _adsSdk->ReloadAll();
}

// The row is kept as a pointer and read again by InitPush and ResetDawnMothAnalysisState, so it
// must outlive this manager.
void SDKManager::InitSdks(const ChannelConfigItem* channelConfig, float, std::string mark, Action cb) {
    _channelConfig = channelConfig;
    _dailyMaxAdCount = Global::ConfigManager()->GlobalConfig().GetIntValue(game::GlobalRow::DAILY_MAX_AD_COUNT);
    // `mark` and `cb` are captured by value, so they remain valid if the channel answers after
    // InitSdks has returned. The order inside matters: the back-ends are given _channelSubMark,
    // which OnChannelReady sets.
    const auto onReady = [this, mark, cb](const std::string& channelMark, std::shared_ptr<ChannelSdk> sdk) {
        OnChannelReady(channelMark, std::move(sdk), mark);
        CreateBackEnds();
        ReloadChannelConfig(_channelMainMark, cb);
    };
    ChannelSdk::CreateSdk(channelConfig, Bind(this, onReady));
}

// With a channel back-end, both marks are the one it reported. Without one, the main mark comes
// from the row, or from a blank row if there is none, and the sub mark is the A/B mark given to
// InitSdks.
void SDKManager::OnChannelReady(const std::string& channelMark, std::shared_ptr<ChannelSdk> sdk,
                                const std::string& mark) {
    _channelSdk = std::move(sdk);
    _channelMainMark = _channelSdk ? channelMark : RowOrBlank(_channelConfig).channelMark;
    _channelSubMark = _channelSdk ? channelMark : mark;
    SetChannelResourceMark(_channelMainMark);
}

// The model configuration gets the same suffix that ChannelResourceMark returns, so the two must
// be changed together.
void SDKManager::SetChannelResourceMark(std::string_view channelMark) {
    _channelResourceMark = ResourceMarkOf(channelMark);
    Global::ConfigManager()->ModelConfig().SetChannelResourceMark(_channelResourceMark);
}

// The advertisement factory gets the row's pointer, which may be null; the others get a row in any
// case, blank if need be.
void SDKManager::CreateBackEnds() {
    const ChannelConfigItem row = RowOrBlank(_channelConfig);
    _adsSdk = AdsSdk::CreateSdk(_channelConfig);
    _vendorAnalysisSdk = AnalysisSdk::CreateSdk(AnalysisSdkType::Vendor, row, _channelSubMark);
    _dawnmothAnalysisSdk = AnalysisSdk::CreateSdk(AnalysisSdkType::Dawnmoth, row, _channelSubMark);
    _frostkoiSdk = AnalysisSdk::CreateSdk(AnalysisSdkType::Frostkoi, row, _channelSubMark);
    InitPush();
    _bugReportSdk = BugReportSdk::CreateSdk(BugReportSdkType::Vendor, row, _channelSubMark);
}

void SDKManager::Login() {
    if (_channelSdk) _channelSdk->Login();
}

void SDKManager::Logout() {
    if (_channelSdk) _channelSdk->Logout();
}

void SDKManager::DoChannelAction(const std::string& aType, const std::string& param) {
    if (_channelSdk) _channelSdk->DoChannelAction(aType, param);
}

bool SDKManager::ShowContactInfo() const {
    return std::ranges::count(CHANNELS_WITH_CONTACT_INFO, _channelMainMark) > 0;
}

// The callback is handed to the reload, which makes this the step that completes InitSdks.
void SDKManager::ReloadChannelConfig(std::string_view, Action callback) {
    Global::ConfigManager()->ReloadLoadSevenDayConfig(SEVEN_DAY_CONFIG_PATH, std::move(callback));
}

// Each call replaces the push back-end with a new one made from the current row.
void SDKManager::InitPush() {
    _pushSdk = PushSdk::CreateSdk(RowOrBlank(_channelConfig));
}

void SDKManager::SendPush(int groupId, const std::string& title, const std::string& msg,
                          const framework::DateTime& time) {
    if (_pushSdk) _pushSdk->Notify(groupId, title, msg, time);
}

void SDKManager::ClearNotify() {
    if (_pushSdk) _pushSdk->ClearNotify();
}

void SDKManager::OnReceiveMessage(std::string_view jsonStr) {
    LogInfo("recv----message-----{}", jsonStr);
}

void SDKManager::OnReceiveNotification(std::string_view jsonStr) {
    LogInfo("recv---notification---{}", jsonStr);
}

void SDKManager::OnOpenNotification(std::string_view jsonStr) {
    LogInfo("recv---openNotification---{}", jsonStr);
}

void SDKManager::OnPushTagOperateResult(std::string_view result) {
    LogInfo("recv---tagResult---{}", result);
}

void SDKManager::OnPushAliasOperateResult(std::string_view result) {
    LogInfo("recv---aliasResult---{}", result);
}

void SDKManager::OnGetRegistrationId(std::string_view result) {
    LogInfo("recv---registrationId---{}", result);
}

void SDKManager::OnMobileNumberOperatorResult(std::string_view result) {
    LogInfo("recv---mobileNumberResult---{}", result);
}

}  // namespace sdk
