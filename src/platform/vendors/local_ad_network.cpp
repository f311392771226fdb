/*
 * Answers requests for advertisements from two ready flags and the faults a test has set. A load
 * sets its flag unless loading is made to fail, and a show clears the flag and opens an AdCard.
 * Video events go through Raise to VendorThread, so the listener hears of them after the call that
 * caused them has returned.
 */
#include "platform/vendors/local_ad_network.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "platform/vendors/ad_card.h"
#include "platform/vendors/vendor_thread.h"

namespace sdk {

using namespace engine;

namespace {

std::string Status(bool isReady) {
    // The doubled braces are fmt's escape for single ones, so true gives
    // {"isLoading":false,"isReady":true}.
    return fmt::format(R"({{"isLoading":false,"isReady":{}}})", isReady);
}

}  // namespace

void LocalAdNetwork::Initialize(const std::string&, const std::string&, std::shared_ptr<IInitListener> listener) {
    const bool success = !faults.failsToInitialize;
    _isVideoReady = success && !faults.failsToLoad;
    VendorThread::Post([listener, success] { listener->OnInitialized(success); });
}

std::string LocalAdNetwork::VideoStatus(const std::string&) {
    return Status(_isVideoReady);
}

void LocalAdNetwork::LoadVideo(const std::string&, const ExtraData&) {
    _isVideoReady = !faults.failsToLoad;
    Raise(_isVideoReady ? VideoEvent::Loaded : VideoEvent::LoadFailed);
}

void LocalAdNetwork::ShowVideo(const std::string&) {
    const auto fail = [this] { Raise(VideoEvent::PlayFailed); };
    // The exchange uses the video up before anything else can fail, so a second show without a
    // load between them raises PlayFailed.
    if (!std::exchange(_isVideoReady, false)) return fail();
    if (faults.videoFailsAfter) {
        DelayedCall(*this, *faults.videoFailsAfter, fail).RealTime();
        return;
    }
    AdCard* card = AdCard::Open();
    if (!card) return fail();
    Raise(VideoEvent::Started);
    card->onEarned.Add(Bind(this, [this] {
        Raise(VideoEvent::Ended);
        Raise(VideoEvent::RewardEarned);
    }));
    card->onClosed.Add(Bind(this, [this] { Raise(VideoEvent::Closed); }));
    card->PlayVideo();
}

std::string LocalAdNetwork::InterstitialStatus(const std::string&) {
    return Status(_isInterstitialReady);
}

void LocalAdNetwork::LoadInterstitial(const std::string&, const ExtraData&) {
    _isInterstitialReady = !faults.failsToLoad;
}

void LocalAdNetwork::ShowInterstitial(const std::string&) {
    // Showing one that is not ready does nothing, and no event is raised either way.
    if (std::exchange(_isInterstitialReady, false)) AdCard::Open();
}

void LocalAdNetwork::Raise(VideoEvent event) {
    // The answer holds its own copy of the listener, so replacing _videoListener later does not
    // redirect events already posted.
    if (_videoListener) VendorThread::Post([listener = _videoListener, event] { listener(event); });
}

}  // namespace sdk
