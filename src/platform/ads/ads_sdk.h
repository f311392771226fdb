#pragma once

#include <memory>

#include "engine/base/objects/object.h"
#include "platform/ads/ad_types.h"

namespace game {
struct ChannelConfigItem;
}

namespace sdk {

// The back-end through which SDKManager shows advertisements. An index is the number of an AdsPosType.
class AdsSdk : public engine::Object {
public:
    // Without a row it is never initialised, and fails every request.
    static std::unique_ptr<AdsSdk> CreateSdk(const game::ChannelConfigItem* config);

    virtual void Initialize(const game::ChannelConfigItem* config) = 0;
    virtual void UnInitialize() = 0;
    virtual void ShowFullScreenAd(AdsPosType pos, ShowAdCallback callback) = 0;
    virtual void ShowRewardAd(AdsPosType pos, ShowAdCallback callback) = 0;
    virtual bool IsAdLoaded(int index) const = 0;
    virtual void ReloadAd(int) {}
    virtual void ReloadAll() {}
    virtual void Update() {}
};

}  // namespace sdk
