#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/manager.h"
#include "platform/ads/ad_types.h"
#include "platform/analytics/event_types.h"

namespace framework {
class DateTime;
}

namespace game {
struct ChannelConfigItem;
}

namespace sdk {

class AdsSdk;
class AnalysisSdk;
class BugReportSdk;
class ChannelSdk;
class PushSdk;

// The game's one door to advertisements, analytics, the store channel, notifications and crash reports. It owns a
// back-end for each, made by InitSdks; until then a request for an advertisement fails and everything else does
// nothing.
class SDKManager : public engine::Component, public framework::IManager {
public:
    SDKManager();
    ~SDKManager() override;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void UnInitialize() override;
    void OnAppFocus(bool focus, float time) override;

    // Once, at start-up. `cb` runs when every back-end exists and the seven-day table is reloaded. Without a row the
    // game runs as a channel that has no back-end. `mark` is the A/B mark; the cool-down is the player data's affair.
    void InitSdks(const game::ChannelConfigItem* channelConfig, float fullScreenCdTime, std::string mark,
                  engine::Action cb);

    // Advertisements. `source` names the offer for analytics. Make the callback with Bind: it is kept until the next
    // request, and may also run inside the call.

    // Pauses the game and shows a video. The callback hears
    //   Reward, AllDone    when it was watched, or ended badly after more than ten seconds;
    //   Error, AllDone     when it was closed or failed sooner;
    //   NotInitialized     when none is ready;
    //   nothing            at the daily cap.
    // The player is told of each failure here, so the window need not.
    void ShowRewardAd(AdsPosType pos, std::string source, ShowAdCallback callback);
    // The callback hears Reward and AllDone, as soon as the interstitial is up or none is due, or else NotInitialized.
    void ShowFullScreenAd(AdsPosType pos, std::string source, ShowAdCallback callback);
    bool IsRewardAdLoaded(AdsPosType pos) const;

    // Analytics. An empty value makes a plain event; named values leave as "<eventId>_<name>".

    void SendEvent(std::string_view eventId, std::string_view value = {});
    void SendEvent(std::string_view eventId, int obj);
    void SendEvent(std::string_view eventId, const EventValues& values);
    // Keeps {{"name", "value"}} from being taken for the two ends of a text.
    void SendEvent(std::string_view eventId, std::initializer_list<EventValue> values);
    // Once, on the first launch.
    void RegisterUserInfo(const std::string& userId, const std::string& registerTime,
                          const std::string& registerChannel, const std::string& registerSource,
                          const std::string& registerVersion);
    void SendBonus(double bonus, int bonusType);
    void SendPayEvent(double cash, int payType, double coin);
    void SendPageEvent(std::string_view pageName, int eventId);
    // Starts the developer's counters afresh, for a player who is back after a long absence.
    void ResetDawnMothAnalysisState();

    // The store channel (see channel/channel_marks.h)

    void Login();
    void Logout();
    void DoChannelAction(const std::string& aType, const std::string& param);
    const std::string& ChannelMainMark() const { return _channelMainMark; }
    // What a channel with assets of its own adds to their paths.
    const std::string& ChannelResourceMark() const { return _channelResourceMark; }
    // Whether the settings window may show how to reach us.
    bool ShowContactInfo() const;
    // All channels share one seven-day table, so the mark is not read.
    void ReloadChannelConfig(std::string_view channelMark, engine::Action callback);

    // Notifications

    void InitPush();
    void SendPush(int groupId, const std::string& title, const std::string& msg, const framework::DateTime& time);
    void ClearNotify();
    // What a push service reports is only logged.
    void OnReceiveMessage(std::string_view jsonStr);
    void OnReceiveNotification(std::string_view jsonStr);
    void OnOpenNotification(std::string_view jsonStr);
    void OnPushTagOperateResult(std::string_view result);
    void OnPushAliasOperateResult(std::string_view result);
    void OnGetRegistrationId(std::string_view result);
    void OnMobileNumberOperatorResult(std::string_view result);

    // A developer's switch: with enableGM, advertisements count as watched without being shown.
    bool CloseAd = false;

private:
    static constexpr float ONFOCUS_RELOAD_AD_TIME = 600;

    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    void OnChannelReady(const std::string& channelMark, std::shared_ptr<ChannelSdk> sdk, const std::string& mark);
    void SetChannelResourceMark(std::string_view channelMark);
    void CreateBackEnds();

    bool AreAdsSimulated() const;
    void BeginAd(std::string source, ShowAdCallback callback);
    void OnRewardAdShowCallback(AdsPosType pos, AdsPlayResult result);
    void OnFullScreenAdShowCallback(AdsPosType pos, AdsPlayResult result);
    void OnAdFailed(AdsPosType pos, AdsPlayResult result, int& errorCount);
    void OnAdShowCallback(AdsType type, AdsPosType pos, AdsPlayResult result);

    std::unique_ptr<AdsSdk> _adsSdk;
    std::unique_ptr<AnalysisSdk> _vendorAnalysisSdk;
    std::unique_ptr<AnalysisSdk> _dawnmothAnalysisSdk;
    std::unique_ptr<AnalysisSdk> _frostkoiSdk;
    ShowAdCallback _curAdCallback;
    std::unique_ptr<PushSdk> _pushSdk;
    std::unique_ptr<BugReportSdk> _bugReportSdk;
    std::shared_ptr<ChannelSdk> _channelSdk;
    // Failed requests since the last one that was completed.
    int _rewardPlayErrorCount = 0;
    int _slashPlayErrorCount = 0;
    int _dailyMaxAdCount = 100;
    const game::ChannelConfigItem* _channelConfig = nullptr;
    std::string _channelSubMark;
    std::string _channelMainMark;
    std::string _channelResourceMark;
    bool _isInitialized = false;
    // The real time of the last request.
    double _lastCallTime = 0;
    std::string _adSource;
    // The real time at which the advertisement in progress was last heard of; nothing while the watchdog is idle.
    std::optional<double> _lastAdCodeTime;
};

}  // namespace sdk
