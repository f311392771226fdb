/*
 * Sends the requests of the real-name check and turns their replies into state codes. Realname
 * submits the name and number, SendRealnameInfo then asks for the age, and a minor goes on through
 * StartTimeTick to ChildIsCanplay. The same callBack is handed from step to step, and a failure in
 * the first two calls it at once. CoRequest waits for a reply frame by frame and picks one of
 * three handlers, while ReadReply turns text into a typed result or nothing. Failures set
 * _errorMsg before they call back, because the receiver may show it straight away.
 */
#include "engine/net/json.h"
#include "engine/net/network.h"
#include "engine/storage/preferences.h"
#include "platform/clock/ntp_mgr.h"
#include "platform/clock/ntp_util.h"
#include "platform/real_name/anti_addiction_sdk.h"
#include "platform/real_name/real_name_keys.h"
#include "platform/service_keys.h"

namespace sdk {

using namespace engine;
using framework::DateTime;

namespace {

constexpr std::string_view AUTH_PATH = "/larch/notoken/realname/auth";
constexpr std::string_view STATUS_PATH = "/larch/notoken/realname/auth/status";
constexpr std::string_view HOLIDAY_PATH = "/larch/notoken/realname/holiday/check";
constexpr std::string_view TIME_PATH = "/vorda-sdk/api/v1/time";

constexpr int CODE_ACCEPTED = 0;
constexpr int CODE_BUSY = 112008;
constexpr int ADULT_AGE = 18;

// The replies. Each Read throws FormatError when a field that matters is missing, of another kind or, for a time, not
// believable.

struct AuthContent {
    int code = 0;

    static AuthContent Read(const Value& reply) { return {reply["code"].AsInt()}; }
};

struct UserInfo {
    bool authed = false;
    bool forced = false;
    int age = 0;

    static UserInfo Read(const Value& reply) {
        const Value& info = reply["obj"];
        const bool authed = info["authed"].AsBool();
        // The age is required only of someone authenticated. Without this, a plain refusal that
        // gives no age would count as a garbled reply instead of a rejection.
        return {authed, info.Get("forced", false).AsBool(), authed ? info["age"].AsInt() : 0};
    }
};

struct HolidayContent {
    bool Is_Legal = false;

    static HolidayContent Read(const Value& reply) { return {reply["obj"]["is_legal"].AsBool()}; }
};

struct ServiceTime {
    int64_t milliseconds = 0;

    // A time that cannot be the time is read as no time at all.
    static ServiceTime Read(const Value& reply) {
        const Value& time = reply["time"];
        const int64_t milliseconds = time.AsInt64();
        // Seconds sent in place of milliseconds are caught here: 1,700,000,000 would be a day in
        // January 1970. StartTimeTick then falls back to the network clock.
        if (!NTPUtil::BelievableUtc(milliseconds)) time.Fail("the time is not a believable one");
        return {milliseconds};
    }
};

// Content supplies the Read that picks out its fields. Text that is no JSON and JSON with unfit
// fields both end as an empty result, so callers have one case to handle.
template <class Content>
std::optional<Content> ReadReply(const std::string& text, std::string_view what) {
    try {
        return Content::Read(ParseJson(text));
    } catch (const FormatError&) {
        // Not the error's own words, which quote the reply.
        LogError("解析错误：the {} reply is not the expected JSON", what);
        return std::nullopt;
    }
}

}  // namespace

DateTime AntiAddictionSDK::ConvertTimeStampToDateTime(int64_t timeStamp) {
    // Divided as a double to keep the fraction: 1,700,000,000,500 becomes 1,700,000,000.5 seconds.
    return NTPUtil::LocalDateTime(static_cast<double>(timeStamp) / 1000);
}

void AntiAddictionSDK::Realname(const std::string& idname, const std::string& idcard, const std::string& user_id,
                                StepDone callBack) {
    // Copies the name and number. The reply comes later, and RealNameAuth passes references to
    // this object's own fields, which may have changed by then.
    const auto onReply = [=, this](const std::string& text) { OnAuthReply(text, idname, idcard, user_id, callBack); };
    Ask(AUTH_PATH, {{"idname", idname}, {"idcard", idcard}, {"user_id", user_id}}, callBack, Bind(this, onReply));
}

void AntiAddictionSDK::OnAuthReply(const std::string& text, const std::string& idname, const std::string& idcard,
                                   const std::string& user_id, const StepDone& callBack) {
    const auto reply = ReadReply<AuthContent>(text, "authentication");
    if (!reply) return OnGarbledReply(callBack);
    // Told apart from a rejection because it says nothing about the details. The saved ones stay,
    // and the player is held back for a moment before submitting again.
    if (reply->code == CODE_BUSY) {
        _errorMsg = RealNameText::BUSY.Get();
        return callBack(StateCode::ServerWorksError);
    }
    if (reply->code != CODE_ACCEPTED) return Reject(callBack);

    _idName = idname;
    _idcard = idcard;
    // Saved before the status is known, so that the next start can submit them even if the status
    // request fails. OnStatusReply wipes them if the identity turns out not to be authenticated.
    SaveCash();
    SendRealnameInfo(user_id, callBack);
}

void AntiAddictionSDK::SendRealnameInfo(const std::string& user_id, StepDone callBack) {
    const auto onReply = [this, callBack](const std::string& text) { OnStatusReply(text, callBack); };
    Ask(STATUS_PATH, {{"user_id", user_id}}, callBack, Bind(this, onReply));
}

void AntiAddictionSDK::OnStatusReply(const std::string& text, const StepDone& callBack) {
    const auto info = ReadReply<UserInfo>(text, "status");
    if (!info) return OnGarbledReply(callBack);
    if (!info->authed) {
        // Nothing is kept of an identity that the service does not vouch for.
        _idName.clear();
        _idcard.clear();
        // Writes the two empty strings over the stored copies, which would otherwise be submitted
        // again at the next start.
        SaveCash();
        return Reject(callBack);
    }
    _age = info->age;
    // At 18 the player counts as an adult, while at 17 the clock decides. Only the stored 1 below
    // makes later starts skip the check.
    if (_age < ADULT_AGE) return StartTimeTick(callBack);
    Use<Preferences>().SetInt(RealNameKey::IS_ADULT, 1);
    callBack(StateCode::Success);
}

void AntiAddictionSDK::Reject(const StepDone& callBack) {
    _errorMsg = RealNameText::REJECTED.Get();
    callBack(StateCode::Paramerror);
}

void AntiAddictionSDK::OnGarbledReply(const StepDone& callBack) {
    // An older message would blame the player's details for the service's fault.
    _errorMsg = RealNameText::NO_CONNECTION.Get();
    callBack(StateCode::Jsonerror);
}

// Finds the time from one of three sources: the device's clock if isLoaclTime is set, else the
// service, else the network clock. Whichever it is, ChildIsCanplay gets local time and gives the
// verdict.
void AntiAddictionSDK::StartTimeTick(StepDone callBack) {
    if (isLoaclTime) {
        LogInfo("the device's clock decides: {:02}:{:02}", DateTime::Now().Hour(), DateTime::Now().Minute());
        return ChildIsCanplay({DateTime::Now()}, callBack);
    }
    // Accepts whatever arguments it is given, so one function serves a lost connection, an
    // OnFailed with its two strings, and a reply without a usable time.
    const auto useNetworkClock = Bind(this, [this, callBack](auto&&...) {
        ChildIsCanplay({NTPMgr::Instance()->GetNTPDateTimeLocalZone()}, callBack);
    });
    const auto onReply = Bind(this, [this, callBack, fallBack = Action(useNetworkClock)](const std::string& text) {
        const auto time = ReadReply<ServiceTime>(text, "time");
        if (!time) return fallBack();
        ChildIsCanplay({ConvertTimeStampToDateTime(time->milliseconds)}, callBack);
    });
    HttpGet(ServiceUrl(ServiceKey::PLAY_TIME_URL, TIME_PATH), _clientInfo, {onReply, useNetworkClock, useNetworkClock});
}

bool AntiAddictionSDK::IsHoliday() {
    const auto onReply = [this](const std::string& text) {
        // A reply that cannot be read leaves the former value, which is false at first.
        if (const auto holiday = ReadReply<HolidayContent>(text, "holiday")) _isLegalHoliday = holiday->Is_Legal;
    };
    Ask(
        HOLIDAY_PATH, {}, [](StateCode) {}, Bind(this, onReply));
    return _isLegalHoliday;
}

void AntiAddictionSDK::Ask(std::string_view path, const Params& fields, const StepDone& callBack,
                           std::function<void(const std::string&)> onReply) {
    // The game's id and secret go first and the step's own fields after them, so a status request
    // carries three entries. Only a reply with text reaches onReply; the other two outcomes go
    // straight to callBack.
    Params param = _clientInfo;
    param.insert(param.end(), fields.begin(), fields.end());
    HttpPost(ServiceUrl(ServiceKey::REAL_NAME_URL, path), param,
             {.OnSuessces = std::move(onReply),
              .OnNetworkDisconnect = [callBack] { callBack(StateCode::Neterror); },
              .OnFailed = [callBack](auto&&...) { callBack(StateCode::Paramerror); }});
}

void AntiAddictionSDK::HttpPost(const std::string& url, const Params& param, HttpResponces httpResponces) {
    StartRoutine(CoRequest(HttpMethod::Post, url, param, std::move(httpResponces)));
}

void AntiAddictionSDK::HttpGet(const std::string& url, const Params& param, HttpResponces httpResponces) {
    StartRoutine(CoRequest(HttpMethod::Get, url, param, std::move(httpResponces)));
}

// Takes its arguments by value, because the routine resumes in later frames, when references to
// the caller's temporaries would dangle.
Routine AntiAddictionSDK::CoRequest(HttpMethod method, std::string url, Params param, HttpResponces httpResponces) {
    HttpRequest request;
    request.url = url;
    request.method = method;
    request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    request.body = framework::Util::DictionaryToJson(param);
    const auto call = Use<Network>().Send(request);
    while (!call->IsDone()) co_await NextFrame{};

    const HttpResponse& response = call->Response();
    const std::string text = response.Text();
    if (!response.Succeeded()) {
        // Set before the handler is called, since that call can lead directly to ShowError.
        _errorMsg = RealNameText::NO_CONNECTION.Get();
        if (httpResponces.OnNetworkDisconnect) httpResponces.OnNetworkDisconnect();
        LogError("请求失败：{} url:{}", response.error, url);
    } else if (text.empty()) {
        // May be empty, in which case ShowError puts its own text in its place.
        _errorMsg = response.error;
        if (httpResponces.OnFailed) httpResponces.OnFailed(response.error, std::to_string(response.status));
        LogError("系统错误：{} (status {})", response.error, response.status);
    } else if (httpResponces.OnSuessces) {
        httpResponces.OnSuessces(text);
    }
}

}  // namespace sdk
