/*
 * Runs one advertisement request at a time, from the pause of the game to its end. A request that
 * passes its checks goes through BeginAd, which pauses the game and stores the callback and
 * source; the back-end then reports results to the handler for its type. The handlers deal with
 * errors and resuming, and pass each result to OnAdShowCallback, which does the counting and tells
 * the caller. Update holds a watchdog that ends the pause if the back-end falls silent.
 */
#include "config/constants/define_analysis_event_id.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "framework/device/network_check_manager.h"
#include "framework/settings/setting.h"
#include "platform/ads/ads_sdk.h"
#include "platform/sdk_manager.h"

namespace sdk {

using namespace engine;
using game::DefineAnalysisEventId;
using game::Global;

namespace {

// A player who has sat through this much of a video is paid, however it ends.
constexpr double LONG_ENOUGH_SECONDS = 10;
// A back-end that is silent for this long cannot keep the game paused.
constexpr double WATCHDOG_SECONDS = 40;
// Counted separately for videos and interstitials. The first two failures only count; the third
// and each one after it reload the placement, until an AllDone sets the count back to 0.
constexpr int ERRORS_BEFORE_RELOAD = 3;

constexpr game::GameText NOT_LOADED = {150007, "广告还没加载好，请检查网络或稍后再试。"};
constexpr game::GameText DAILY_CAP_REACHED = {150028, "您今天的广告库存已空，请明天再来"};
constexpr game::GameText NO_NETWORK = {150032, "广告还没加载好，请打开wifi或者数据流流量"};

// No AllDone follows either of the failures: nothing was ever shown.
bool EndsRequest(AdsPlayResult result) {
    return result == AdsPlayResult::AllDone || result == AdsPlayResult::NotInitialized ||
           result == AdsPlayResult::IdError;
}

}  // namespace

// The cap is tested before BeginAd, so a refused request neither pauses the game nor replaces the
// stored callback. With a cap of 100, the request made after 100 watched videos is refused.
void SDKManager::ShowRewardAd(AdsPosType pos, std::string source, ShowAdCallback callback) {
    if (Global::GameDataManager()->DailyWatchVideoTime() >= _dailyMaxAdCount)
        return game::Windows::Notice(DAILY_CAP_REACHED.Get());

    BeginAd(std::move(source), std::move(callback));
    if (AreAdsSimulated()) {
        // The same handler as for a real video, so a simulated one is counted and resumes the game
        // on AllDone.
        for (const auto result : {AdsPlayResult::Show, AdsPlayResult::Reward, AdsPlayResult::AllDone}) {
            OnRewardAdShowCallback(pos, result);
        }
    } else if (_adsSdk) {
        _adsSdk->ShowRewardAd(pos, Bind(this, &SDKManager::OnRewardAdShowCallback));
    } else if (_curAdCallback) {
        OnRewardAdShowCallback(pos, AdsPlayResult::NotInitialized);
    }
}

void SDKManager::ShowFullScreenAd(AdsPosType pos, std::string source, ShowAdCallback callback) {
    // A late result of an earlier request must not reach its caller once a new request has been
    // made.
    _curAdCallback = nullptr;
    // These answers go straight to the callback: the game is not paused and nothing is counted.
    if (!Global::GameDataManager()->CanShowSlashAds() || (callback && AreAdsSimulated())) {
        if (!callback) return;
        callback(pos, AdsPlayResult::Reward);
        callback(pos, AdsPlayResult::AllDone);
    } else if (_adsSdk) {
        BeginAd(std::move(source), std::move(callback));
        _adsSdk->ShowFullScreenAd(pos, Bind(this, &SDKManager::OnFullScreenAdShowCallback));
    } else if (callback) {
        callback(pos, AdsPlayResult::NotInitialized);
    }
}

bool SDKManager::IsRewardAdLoaded(AdsPosType pos) const {
    return _adsSdk && _adsSdk->IsAdLoaded(static_cast<int>(pos));
}

bool SDKManager::AreAdsSimulated() const {
    return CloseAd && framework::Setting::Config().enableGM;
}

// Must come before the call to the back-end, which may answer at once and needs the callback and
// source in place. Setting _lastAdCodeTime arms the watchdog.
void SDKManager::BeginAd(std::string source, ShowAdCallback callback) {
    Global::GameDataManager()->PauseGame();
    _lastCallTime = Time::PreciseRealNow();
    _lastAdCodeTime = _lastCallTime;
    _curAdCallback = std::move(callback);
    _adSource = std::move(source);
}

void SDKManager::OnRewardAdShowCallback(AdsPosType pos, AdsPlayResult result) {
    if (IsFailure(result)) {
        OnAdFailed(pos, result, _rewardPlayErrorCount);
        // OnAdFailed has already logged the failure under its own name. A failure after 12 seconds
        // then goes on as Reward, while one after 4 seconds stays a failure and the player gets a
        // notice.
        if (Time::PreciseRealNow() - _lastCallTime > LONG_ENOUGH_SECONDS) {
            result = AdsPlayResult::Reward;
        } else {
            game::Windows::Notice((framework::NetworkCheckManager::CheckNetwork() ? NOT_LOADED : NO_NETWORK).Get());
        }
    } else if (result == AdsPlayResult::AllDone) {
        _rewardPlayErrorCount = 0;
        Global::GameDataManager()->ResumeGame();
        Global::GameDataManager()->ResetSlashCD(true);
    }
    OnAdShowCallback(AdsType::Reward, pos, result);
}

void SDKManager::OnFullScreenAdShowCallback(AdsPosType pos, AdsPlayResult result) {
    if (IsFailure(result)) {
        OnAdFailed(pos, result, _slashPlayErrorCount);
    } else if (result == AdsPlayResult::AllDone) {
        _slashPlayErrorCount = 0;
        Global::GameDataManager()->ResumeGame();
        Global::GameDataManager()->ResetSlashCD(false);
    }
    OnAdShowCallback(AdsType::FullScreen, pos, result);
}

// `errorCount` is the caller's own counter, changed in place. The game resumes here, since some
// failures have no AllDone after them to do it.
void SDKManager::OnAdFailed(AdsPosType pos, AdsPlayResult result, int& errorCount) {
    SendEvent(DefineAnalysisEventId::PLAYER_AD_ERROR,
              {{"ads", fmt::format("{}_{}_{}", NameOf(pos), _adSource, NameOf(result))}});
    if (++errorCount >= ERRORS_BEFORE_RELOAD && _adsSdk) _adsSdk->ReloadAd(static_cast<int>(pos));
    Global::GameDataManager()->ResumeGame();
}

// The stored callback runs last. It may start a new request, whose source and watchdog time would
// be wiped if the clean-up here came after it.
void SDKManager::OnAdShowCallback(AdsType type, AdsPosType pos, AdsPlayResult result) {
    if (result == AdsPlayResult::Reward) {
        Global::GameDataManager()->IncreaseWatchVideoTime();
        Global::GameDataManager()->IncreaseTotalWatchAdCount();
    }
    // Each result restarts the wait, so the watchdog measures silence and not the length of the
    // advertisement: a result at 30 seconds moves its limit from 40 to 70.
    _lastAdCodeTime = Time::PreciseRealNow();
    // Left armed, the watchdog would end a pause that the player has begun since.
    if (EndsRequest(result)) _lastAdCodeTime.reset();
    if (result == AdsPlayResult::AllDone) {
        SendEvent(DefineAnalysisEventId::PLAYER_CLICK_AD, {{"ads", fmt::format("{}_{}", NameOf(type), _adSource)}});
        _adSource.clear();
    }
    // A copy, since the window may make its next request from here. If it throws, AllDone must still resume the game.
    if (const ShowAdCallback callback = _curAdCallback) Guarded("advertisement result", [&] { callback(pos, result); });
}

// The back-end is updated first, so a result it delivers in this frame counts before the silence
// is measured. The time is cleared before resuming, so the watchdog acts once per request; while
// IsUIConnectingShowing is set, it disarms but leaves the pause alone.
void SDKManager::Update() {
    if (_adsSdk) _adsSdk->Update();
    if (!_lastAdCodeTime || Time::PreciseRealNow() - *_lastAdCodeTime <= WATCHDOG_SECONDS) return;
    _lastAdCodeTime.reset();
    if (!Global::StartUp().IsUIConnectingShowing) Global::GameDataManager()->ResumeGame();
}

}  // namespace sdk
