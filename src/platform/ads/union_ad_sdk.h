/*
 * Meets the adapter interface without showing anything. Calls that ask for real work go through
 * Refuse, which logs an error, while set-up and Update pass silently.
 */
#pragma once

#include "engine/base/log.h"
#include "platform/ads/ad_sdk.h"

namespace sdk {

// The adapter for a platform without advertisements.
class UnionAdSdk : public IAdSdk {
public:
    void InitNativeClassInfo(const std::string&, const std::string&) override {}
    void InitSdk(const std::string&) override {}
    void InitAds(const std::string&, const std::vector<AdItemInfo>&) override { Refuse(); }
    // The close handler is dropped uncalled, so the returned false is the only answer.
    bool Show(int, OnClosed) override { return Refuse(); }
    void Load(int) override { Refuse(); }
    void ReLoad(int) override { Refuse(); }
    void ReLoadAll() override { Refuse(); }
    void Update() override {}
    bool IsAdLoaded(int) override { return true; }
    void OnAppFocus(float) override { Refuse(); }
    void OnAdStateModify(int, const std::string&, int) override {}
    void OnAdOption(int, const std::string&, int) override { Refuse(); }
    void OnRewardVerify(int, const std::string&, int, int, const std::string&) override { Refuse(); }

private:
    // Returns false so that Show can pass it straight on; the void methods use only the log line.
    static bool Refuse() {
        engine::LogError("Not support platform");
        return false;
    }
};

}  // namespace sdk
