/*
 * Drives the real-name check and the limit on a minor's playing time. RealNameAuth stores the
 * callback and submits the saved name and number; that answer goes to OnFirstAnswer, and answers
 * to the form go to OnLaterAnswer. Both take a filled _onPassed as the sign of an open check, and
 * emptying it ends the check. A minor who is let in gets a countdown, which Update runs down and
 * OnFocus shortens by the time spent away.
 */
#include "platform/real_name/anti_addiction_sdk.h"

#include "engine/net/crypto.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/settings/build_config.h"
#include "framework/util/g_util.h"
#include "platform/clock/ntp_mgr.h"
#include "platform/real_name/anti_addiction_ui_mgr.h"
#include "platform/real_name/real_name_keys.h"
#include "platform/service_keys.h"
#include "platform/vendors/protected_storage.h"
#include "platform/vendors/vendors.h"

namespace sdk {

using namespace engine;
using framework::Setting;

namespace {

constexpr size_t USER_ID_BYTES = 8;
constexpr int ALLOWED_HOUR = 20;
// From Sunday on.
constexpr bool ALLOWED_DAYS[] = {true, false, false, false, false, true, true};

// Anything but a stored 1 keeps the check on, so a minor or an unknown player goes through it at
// every start.
bool IsCheckRequired() {
    const auto build = framework::GUtil::GetBuildConfig();
    return build && build->IsAntiAdd && Use<Preferences>().GetInt(RealNameKey::IS_ADULT) != 1;
}

AntiAddictionUIMgr& Panel() {
    return AntiAddictionUIMgr::GetInstance();
}

}  // namespace

std::string AntiAddictionSDK::GetAddtictionUserId() {
    auto& preferences = Use<Preferences>();
    std::string id = preferences.GetString(RealNameKey::USER_ID);
    if (id.empty()) {
        // Each byte gives two hex digits and a dash, and the last dash is dropped: 8 bytes make 23
        // characters.
        for (const uint8_t byte : SecureRandomBytes(USER_ID_BYTES)) id += fmt::format("{:02X}-", byte);
        id.pop_back();
        preferences.SetString(RealNameKey::USER_ID, id);
    }
    return id;
}

void AntiAddictionSDK::Init() {
    if (std::exchange(_isInit, true)) return;
    _clientInfo = {{"game_id", Setting::ServiceValue(ServiceKey::REAL_NAME_GAME_ID)},
                   {"game_secret", Setting::ServiceValue(ServiceKey::REAL_NAME_GAME_SECRET)}};
    GetCash();
}

void AntiAddictionSDK::SaveCash() const {
    IProtectedStorage& storage = *Use<Vendors>().protectedStorage;
    storage.Set(RealNameKey::NAME, _idName);
    storage.Set(RealNameKey::NUMBER, _idcard);
}

void AntiAddictionSDK::GetCash() {
    IProtectedStorage& storage = *Use<Vendors>().protectedStorage;
    _idName = storage.Get(RealNameKey::NAME);
    _idcard = storage.Get(RealNameKey::NUMBER);
}

void AntiAddictionSDK::RealNameAuth(std::string userid, Action callBack) {
    // An empty callback would read as no check under way, and the answers would be dropped.
    if (!callBack) callBack = [] {};
    if (!IsCheckRequired()) return callBack();

    Init();
    _userid = std::move(userid);
    // Must be set before Realname is called, because both answer handlers ignore an answer while
    // it is empty.
    _onPassed = std::move(callBack);
    Panel().Init();
    // Whatever comes of it, the check goes on.
    NTPMgr::Instance()->DoSyncSessionDirect({});
    Realname(_idName, _idcard, _userid, Bind(this, &AntiAddictionSDK::OnFirstAnswer));
}

void AntiAddictionSDK::OnFirstAnswer(StateCode code) {
    if (!_onPassed) return;
    if (code == StateCode::Success) {
        std::exchange(_onPassed, nullptr)();
        Panel().OnRealNameSueecess();
    } else if (code == StateCode::IsChild) {
        OnLaterAnswer(code);
    } else {
        // Also after a busy answer, since only the form can submit again.
        OfferForm();
        // The form is already open here, so the busy message appears over it and the hold begins.
        // Other failures open the form without a message, as on a first start, when the submitted
        // name and number are still empty.
        if (code == StateCode::ServerWorksError) OnLaterAnswer(code);
    }
}

void AntiAddictionSDK::OnLaterAnswer(StateCode code) {
    // An impatient player may have several submissions under way, and the first verdict holds.
    if (!_onPassed) return;
    if (code == StateCode::Success) {
        Panel().OnRealNameSueecess();
        // Emptied before it runs, so a check begun inside the callback keeps its own callback.
        std::exchange(_onPassed, nullptr)();
    } else if (code == StateCode::IsChild) {
        _onPassed = nullptr;
        Panel().IsOnChild();
    } else {
        // A busy answer at real time 100 has submissions refused until 103.
        if (code == StateCode::ServerWorksError) _holdUntil = Time::PreciseRealNow() + RE_CONNE_TIME;
        ShowError();
    }
}

void AntiAddictionSDK::OfferForm() {
    Panel().StartReName();
    Panel().SendUserInfo = Bind(this, &AntiAddictionSDK::Submit);
}

void AntiAddictionSDK::Submit(const std::string& name, const std::string& number, const std::string& user_id) {
    // During the hold the last message is shown again and no request goes out.
    if (Time::PreciseRealNow() < _holdUntil) return ShowError();
    Realname(name, number, user_id, Bind(this, &AntiAddictionSDK::OnLaterAnswer));
}

void AntiAddictionSDK::ShowError() const {
    // An empty reply leaves no message of its own.
    Panel().OnRealNameParamFail(_errorMsg.empty() ? RealNameText::NO_CONNECTION.Get() : _errorMsg);
}

void AntiAddictionSDK::ChildIsCanplay(const TimeContent& timeContent, const StepDone& callBack) {
    const framework::DateTime time = timeContent.timer;
    IsHoliday();
    // Hour 20 lasts from 20:00:00 to 20:59:59. Saturday at 20:15 passes, Thursday at 20:15 fails
    // on the day, and Saturday at 21:00 fails on the hour.
    if (time.Hour() != ALLOWED_HOUR || !ALLOWED_DAYS[time.DayOfWeek()]) return callBack(StateCode::IsChild);
    callBack(StateCode::Success);
    // Counted in whole minutes so that it ends before 21:00: 20:15:30 gives 44 minutes and ends at
    // 20:59:30. At 20:59 it gives none, and the next Update blocks the game.
    ChildTimer(59 - time.Minute());
}

void AntiAddictionSDK::ChildTimer(int minute) {
    _secondsLeft = minute * 60.0;
}

void AntiAddictionSDK::Update() {
    // The countdown is reduced within the condition itself. An empty value means that none is
    // running.
    if (!_secondsLeft || (*_secondsLeft -= Time::RealDelta()) > 0) return;
    _secondsLeft.reset();
    LogInfo("小孩的时间到了！");
    // The panel was destroyed when the player passed, so this makes a new one. Init has to come
    // first, since it would hide the block that IsOnChild shows.
    Panel().Init();
    Panel().IsOnChild();
}

void AntiAddictionSDK::OnFocus(bool focus) {
    // No tick runs while the game is away, so only the wall clock can tell how long that was.
    if (!focus) {
        _wallClockAtLoss = Time::WallClock();
    } else if (_secondsLeft) {
        *_secondsLeft -= std::max(0.0, Time::WallClock() - _wallClockAtLoss);
    }
}

}  // namespace sdk
