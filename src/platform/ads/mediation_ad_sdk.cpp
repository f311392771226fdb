/*
 * Polls the network for a ready video and a ready interstitial, loads what is missing, and reports
 * to the caller how a showing ended. `InitSdk` publishes the adapter and starts the network, whose
 * answer sets `_sdkIsActive`; until then nothing counts as ready and no load is requested. A
 * video's events are queued to the main thread, where a reward sets `_isReward` and the close
 * passes that flag to `_onClose` after a short delay. Interstitials have no such path and are
 * answered at once.
 */
#include "platform/ads/mediation_ad_sdk.h"

#include "engine/base/log.h"
#include "engine/net/json.h"
#include "engine/scene/time.h"
#include "framework/threads/loom.h"
#include "framework/util/g_util.h"
#include "platform/ads/ad_types.h"
#include "platform/service_keys.h"
#include "platform/vendors/vendors.h"

namespace sdk {

using namespace engine;
using framework::Loom;
using framework::Setting;
using VideoEvent = IAdNetwork::VideoEvent;

namespace {

// A network may report the reward just after the close, so the verdict waits this long.
constexpr float CLOSE_DELAY = 0.1f;

// Lets the listeners find the adapter without owning it. They test the handle before they use it.
struct CurrentAdapter : Service {
    Handle<MediationAdSdk> instance;
};

// What the network says of a placement.
struct State {
    bool isLoading = false;
    bool isReady = false;
};

// A status that is empty or unreadable says neither.
State ReadState(const std::string& status) {
    // A missing field counts as false, so a status with only `isLoading` set to true reads as
    // loading and not ready. Text that cannot be parsed gives false for both, which lets the
    // caller request a load.
    try {
        const Value fields = ParseJson(status);
        return {fields.Get("isLoading", false).AsBool(), fields.Get("isReady", false).AsBool()};
    } catch (const FormatError&) {
        return {};
    }
}

IAdNetwork& AdNetwork() {
    return *Use<Vendors>().adNetwork;
}

bool IsVideo(int index) {
    return index == static_cast<int>(AdsPosType::Pos0);
}

// Both positions share the one interstitial placement. Pos3 and Pos4 are neither video nor
// interstitial, so they never count as loaded.
bool IsInterstitial(int index) {
    return index == static_cast<int>(AdsPosType::Pos1) || index == static_cast<int>(AdsPosType::Pos2);
}

}  // namespace

class MediationAdSdk::InitListener : public IAdNetwork::IInitListener {
public:
    void OnInitialized(bool success) override {
        // The flag is read by `Update` and the readiness checks, so it is set on the main thread
        // as well.
        Loom::QueueOnMainThread([adapter = _adapter, success] {
            if (adapter) adapter->_sdkIsActive = success;
        });
    }

private:
    // Taken when the listener is constructed, so the adapter must already be published by then.
    const Handle<MediationAdSdk> _adapter = Instance();
};

void MediationAdSdk::GetLocationListener::didGetUserLocation(IAdNetwork::Location location) const {
    LogInfo("Developer user location {}", static_cast<int>(location));
    // Asks only while the consent is unknown, so a player whose choice is on record is not asked
    // again.
    if (location == IAdNetwork::Location::InsideEu && AdNetwork().ConsentLevel() == IAdNetwork::Consent::Unknown) {
        AdNetwork().ShowConsentDialog();
    }
}

Handle<MediationAdSdk> MediationAdSdk::Instance() {
    return Use<CurrentAdapter>().instance;
}

void MediationAdSdk::InitSdk(const std::string&) {
    // Comes before the network is started, because `InitListener` picks up this handle in its
    // construction.
    Use<CurrentAdapter>().instance = this;
    // Has to be ready before `Initialize`, whose answer is queued through Loom.
    Loom::Initialize();
    _rewardvideoid = Setting::ServiceValue(ServiceKey::AD_VIDEO_PLACEMENT);
    _interstitalid = Setting::ServiceValue(ServiceKey::AD_INTERSTITIAL_PLACEMENT);
    const std::string appid = Setting::ServiceValue(ServiceKey::AD_APP_ID);
    const std::string appkey = Setting::ServiceValue(ServiceKey::AD_APP_KEY);
    AdNetwork().SetDebugLog(false);
    AdNetwork().Initialize(appid, appkey, std::make_shared<InitListener>());
}

void MediationAdSdk::InitAds(const std::string&, const std::vector<AdItemInfo>&) {
    _jsonmap = {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}};
}

bool MediationAdSdk::HaveVideo() const {
    // While the network is not active it is not asked at all.
    return _sdkIsActive && AdNetwork().IsVideoReady(_rewardvideoid);
}

bool MediationAdSdk::HaveInterstitialAd() const {
    return _sdkIsActive && AdNetwork().IsInterstitialReady(_interstitalid);
}

bool MediationAdSdk::IsAdLoaded(int index) {
    return IsVideo(index) ? HaveVideo() : IsInterstitial(index) && HaveInterstitialAd();
}

bool MediationAdSdk::Show(int index, OnClosed onClose) {
    const bool isReady = IsAdLoaded(index);
    // An interstitial's callback runs before this returns, with true if one was ready. A video's
    // callback is stored and runs when the video closes or fails to play.
    if (IsInterstitial(index)) {
        if (isReady) ShowInterstitialAd();
        if (onClose) onClose(isReady);
    } else if (isReady) {
        ShowRewordAd(std::move(onClose));
    }
    return isReady;
}

void MediationAdSdk::ShowRewordAd(OnClosed onClose) {
    // A network may have a video ready that was never asked for.
    ListenToVideos();
    _onClose = std::move(onClose);
    // Cleared before the video starts, so a reward from an earlier one cannot count for this one.
    _isReward = false;
    AdNetwork().ShowVideo(_rewardvideoid);
}

void MediationAdSdk::ShowInterstitialAd() {
    LogInfo("Developer show InterstitialAd....");
    AdNetwork().ShowInterstitial(_interstitalid);
}

void MediationAdSdk::Update() {
    // The timers start full, so the first try comes only after the interval. With ticks of 2
    // seconds the value goes 5, 3, 1, -1, and the fourth `Update` makes the try and starts again
    // from 5.
    if (_time <= 0) {
        _time = LOAD_INTERVAL;
        if (!HaveVideo()) LoadVideo();
    }
    if (_insertTime <= 0) {
        _insertTime = LOAD_INTERVAL;
        if (!HaveInterstitialAd()) LoadInterstitialAd();
    }
    _time -= Time::Delta();
    _insertTime -= Time::Delta();
}

void MediationAdSdk::LoadVideo() {
    if (!_sdkIsActive) return LogError("adstate:广告SDK没初始化好");
    ListenToVideos();
    const State state = ReadState(AdNetwork().VideoStatus(_rewardvideoid));
    // Not being ready may just mean that a load is still running, so a request goes out only if
    // the network reports neither.
    if (!state.isLoading && !state.isReady) AdNetwork().LoadVideo(_rewardvideoid, _jsonmap);
}

void MediationAdSdk::LoadInterstitialAd() {
    if (!_sdkIsActive) return;
    const State state = ReadState(AdNetwork().InterstitialStatus(_interstitalid));
    if (state.isLoading) return LogError("adstate:插页广告正在加载!");
    if (state.isReady) return LogInfo("adstate:插页广告已经加载好了!");
    AdNetwork().LoadInterstitial(_interstitalid, {});
}

void MediationAdSdk::ListenToVideos() {
    // `exchange` returns the old value, so the first call registers and later ones leave here. One
    // listener serves all videos of this adapter.
    if (std::exchange(_setLoadListener, true)) return;
    // This runs on the network's thread, which may copy a handle but not look through it.
    AdNetwork().ListenToVideos([adapter = Instance()](VideoEvent event) {
        // The outcome of a load needs no work on the main thread, since `Update` asks the network
        // itself whether a video is ready.
        if (event == VideoEvent::Loaded) return LogInfo("Developer onRewardedVideoAdLoaded------");
        if (event == VideoEvent::LoadFailed) return;
        Loom::QueueOnMainThread([adapter, event] {
            if (adapter) adapter->OnVideoEvent(event);
        });
    });
}

void MediationAdSdk::OnVideoEvent(VideoEvent event) {
    switch (event) {
        case VideoEvent::Started:
            return LogInfo("Developer video started");
        case VideoEvent::Ended:
            return LogInfo("Developer video ended");
        case VideoEvent::Clicked:
            return LogInfo("Developer video clicked");
        case VideoEvent::RewardEarned:
            // Only noted here. The callback hears of it when the video closes.
            _isReward = true;
            return LogInfo("Developer video reward earned");
        case VideoEvent::PlayFailed:
            if (const OnClosed onClose = _onClose) onClose(false);
            return;
        case VideoEvent::Closed:
            // On real time, since the game is paused until the verdict.
            return framework::GUtil::DelayCall(CLOSE_DELAY, Bind(this, &MediationAdSdk::OnVideoClosed), true);
        // The listener filters these two out before queueing. They are listed so that the switch
        // names each event.
        case VideoEvent::Loaded:
        case VideoEvent::LoadFailed:
            return;
    }
}

// Runs a tenth of a second after the close. A reward reported 0.05 seconds after the close has set
// the flag by now and still counts.
void MediationAdSdk::OnVideoClosed() {
    // Copied before the callback runs, since the callback may show another video, which clears the
    // flag, and the log below must still tell of this one.
    const bool isReward = _isReward;
    if (const OnClosed onClose = _onClose) onClose(isReward);
    LogInfo("Developer onRewardedVideoAdPlayClosed------isReward:{}", isReward ? "True" : "False");
}

}  // namespace sdk
