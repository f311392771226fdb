#pragma once

#include "platform/ads/ad_sdk.h"

namespace sdk {

// One placement, for a supplier that reports on each separately. It signs what it passes on to its listener.
class Ads {
public:
    Ads(int index, std::string adId) : _adId(std::move(adId)), _index(index) {}

    const std::string& AdId() const { return _adId; }
    int Index() const { return _index; }
    void SetListener(IAdListener* listener) { _callback = listener; }

    void OnStateModify(int state) {
        if (_callback) _callback->OnAdStateModify(_index, _adId, state);
    }

    void OnAdOption(int option) {
        if (_callback) _callback->OnAdOption(_index, _adId, option);
    }

    void OnVerifyReward(int verify, int amount, const std::string& name) {
        if (_callback) _callback->OnRewardVerify(_index, _adId, verify, amount, name);
    }

private:
    std::string _adId;
    int _index;
    engine::Handle<IAdListener> _callback;
};

}  // namespace sdk
