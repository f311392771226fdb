#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/objects/object.h"

namespace sdk {

// How far the loading and showing of a placement has come. The Java side reports these as plain numbers.
struct AdState {
    static constexpr int NOT_LOADED = 0;
    static constexpr int LOADING = 1;
    static constexpr int READY = 2;
    static constexpr int SHOWING = 3;
    static constexpr int FAILED = 4;
    static constexpr int REWARDED = 5;
};

// One placement of the channel row.
struct AdItemInfo {
    int index = 0;
    std::string adId;
    int adType = 0;
    // In game time.
    double lastLoadTime = 0;
    int state = AdState::NOT_LOADED;
};

// Whoever follows what becomes of a placement.
class IAdListener : public engine::Object {
public:
    virtual void OnAdStateModify(int index, const std::string& adId, int state) = 0;
    virtual void OnAdOption(int index, const std::string& adId, int option) = 0;
    virtual void OnRewardVerify(int index, const std::string& adId, int verify, int amount,
                                const std::string& name) = 0;
};

// An adapter over one supplier of advertisements. An index is the number of an AdsPosType.
class IAdSdk : public IAdListener {
public:
    // Hears whether the advertisement was seen to its reward.
    using OnClosed = std::function<void(bool seen)>;

    virtual void InitNativeClassInfo(const std::string& managerName, const std::string& listenerName) = 0;
    virtual void InitSdk(const std::string& objName) = 0;
    virtual void InitAds(const std::string& adAppId, const std::vector<AdItemInfo>& items) = 0;
    // False when nothing is shown.
    virtual bool Show(int index, OnClosed onClose) = 0;
    virtual void Load(int index) = 0;
    virtual void ReLoad(int index) = 0;
    virtual void ReLoadAll() = 0;
    virtual void Update() = 0;
    virtual bool IsAdLoaded(int index) = 0;
    virtual void OnAppFocus(float time) = 0;
};

}  // namespace sdk
