/*
 * Spreads analytics calls over up to three back-ends: the vendor's, Dawnmoth and Frostkoi. Events
 * go to all that exist, apart from one event that only the vendor's gets; bonuses, payments and
 * pages go to the first two, and the user's registration to Frostkoi alone. Missing back-ends are
 * skipped, so callers need not wait for InitSdks.
 */
#include "config/constants/define_analysis_event_id.h"
#include "engine/base/log.h"
#include "platform/analytics/frostkoi_analysis_sdk.h"
#include "platform/sdk_manager.h"

namespace sdk {

namespace {

// Those of the back-ends that exist, in the same order.
template <class... Owners>
std::vector<AnalysisSdk*> Existing(const Owners&... owners) {
    // The pointers do not own their back-ends. Use the list at once, since
    // ResetDawnMothAnalysisState destroys one of them.
    std::vector<AnalysisSdk*> backEnds = {owners.get()...};
    std::erase(backEnds, nullptr);
    return backEnds;
}

}  // namespace

void SDKManager::SendEvent(std::string_view eventId, std::string_view value) {
    if (_vendorAnalysisSdk) _vendorAnalysisSdk->SendEvent(eventId, value);
    // The records of the other two name the device already.
    if (eventId == game::DefineAnalysisEventId::GAME_UID) return;
    for (AnalysisSdk* backEnd : Existing(_dawnmothAnalysisSdk, _frostkoiSdk)) backEnd->SendEvent(eventId, value);
}

void SDKManager::SendEvent(std::string_view eventId, int obj) {
    const std::string value = std::to_string(obj);
    for (AnalysisSdk* backEnd : Existing(_vendorAnalysisSdk, _dawnmothAnalysisSdk, _frostkoiSdk)) {
        backEnd->SendEvent(eventId, value);
    }
}

void SDKManager::SendEvent(std::string_view eventId, const EventValues& values) {
    EventValues renamed;
    // Prefixes each name with the event: for the event "shop", {"item", "5"} leaves as
    // {"shop_item", "5"}.
    for (const auto& [key, value] : values) renamed.emplace_back(fmt::format("{}_{}", eventId, key), value);
    for (AnalysisSdk* backEnd : Existing(_vendorAnalysisSdk, _dawnmothAnalysisSdk, _frostkoiSdk)) {
        backEnd->SendEvent(eventId, renamed);
    }
}

void SDKManager::SendEvent(std::string_view eventId, std::initializer_list<EventValue> values) {
    // The explicit conversion picks the EventValues overload; passing `values` on as it is would
    // call this method again without end.
    SendEvent(eventId, EventValues(values));
}

void SDKManager::RegisterUserInfo(const std::string& userId, const std::string& registerTime,
                                  const std::string& registerChannel, const std::string& registerSource,
                                  const std::string& registerVersion) {
    // The cast gives null both when there is no back-end and when it is of another type, and then
    // nothing is registered.
    if (auto* eventLog = dynamic_cast<FrostkoiAnalysisSdk*>(_frostkoiSdk.get())) {
        eventLog->RegisterUserInfo({userId, registerTime, registerChannel, registerSource, registerVersion});
    }
}

void SDKManager::SendBonus(double bonus, int bonusType) {
    for (AnalysisSdk* backEnd : Existing(_vendorAnalysisSdk, _dawnmothAnalysisSdk))
        backEnd->SendBonus(bonus, bonusType);
}

void SDKManager::SendPayEvent(double cash, int payType, double coin) {
    for (AnalysisSdk* backEnd : Existing(_vendorAnalysisSdk, _dawnmothAnalysisSdk)) {
        backEnd->SendPayEvent(cash, payType, coin);
    }
}

void SDKManager::SendPageEvent(std::string_view pageName, int eventId) {
    for (AnalysisSdk* backEnd : Existing(_vendorAnalysisSdk, _dawnmothAnalysisSdk)) {
        backEnd->SendPageEvent(pageName, eventId);
    }
}

void SDKManager::ResetDawnMothAnalysisState() {
    if (!_channelConfig || !_dawnmothAnalysisSdk) return;
    // The replacement gets the same row and sub mark as in CreateBackEnds. It is built before the
    // assignment destroys the old one, so both exist for a moment.
    _dawnmothAnalysisSdk = AnalysisSdk::CreateSdk(AnalysisSdkType::Dawnmoth, *_channelConfig, _channelSubMark);
}

}  // namespace sdk
