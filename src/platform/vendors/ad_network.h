#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sdk {

// The advertisement network: a vendor's library that fetches and plays advertisements for named placements. It is
// called on the main thread, and calls back on a thread of its own.
class IAdNetwork {
public:
    using ExtraData = std::map<std::string, std::string>;

    enum class VideoEvent { Loaded, LoadFailed, Started, Ended, PlayFailed, Clicked, RewardEarned, Closed };
    enum class Location { Unknown, InsideEu, OutsideEu };
    enum class Consent { Unknown, Given, Refused };

    class IInitListener {
    public:
        virtual ~IInitListener() = default;

        virtual void OnInitialized(bool success) = 0;
    };

    virtual ~IAdNetwork() = default;

    virtual void SetDebugLog(bool enabled) = 0;
    virtual void Initialize(const std::string& appId, const std::string& appKey,
                            std::shared_ptr<IInitListener> listener) = 0;

    // A status is a JSON object with the flags "isLoading" and "isReady", or empty.

    virtual void ListenToVideos(std::function<void(VideoEvent)> listener) = 0;
    virtual bool IsVideoReady(const std::string& placement) = 0;
    virtual std::string VideoStatus(const std::string& placement) = 0;
    virtual void LoadVideo(const std::string& placement, const ExtraData& extra) = 0;
    virtual void ShowVideo(const std::string& placement) = 0;

    virtual bool IsInterstitialReady(const std::string& placement) = 0;
    virtual std::string InterstitialStatus(const std::string& placement) = 0;
    virtual void LoadInterstitial(const std::string& placement, const ExtraData& extra) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    // To the use of personal data.
    virtual Consent ConsentLevel() = 0;
    virtual void ShowConsentDialog() = 0;
};

}  // namespace sdk
