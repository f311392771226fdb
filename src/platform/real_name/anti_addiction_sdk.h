#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/date_time.h"
#include "framework/mono_singleton.h"

namespace engine {
enum class HttpMethod;
}  // namespace engine

namespace sdk {

// How a step of the check ended. ServerWorksError means that the service is busy.
enum class StateCode { Neterror, Success, Paramerror, Jsonerror, IsChild, ServerWorksError };

// The three ways in which a request can end. OnFailed hears of a reply without any text.
struct HttpResponces {
    std::function<void(const std::string& text)> OnSuessces;
    std::function<void()> OnNetworkDisconnect;
    std::function<void(const std::string& error, const std::string& responseCode)> OnFailed;
};

struct TimeContent {
    // In local time.
    framework::DateTime timer;
};

// The client of the publisher's real-name service, for builds that must have one. Nobody plays until the service has
// accepted their name and identity number. An adult is never asked again; a minor is checked at every start, and may
// play only from 20:00 to 21:00 on Friday, Saturday and Sunday.
//
// The name, the number and the game's secret must stay out of the log. So must replies, which may repeat them.
class AntiAddictionSDK : public framework::MonoSingleton<AntiAddictionSDK> {
public:
    using StepDone = std::function<void(StateCode)>;
    using Params = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view NAME = "AntiAddictionSDK";

    // What the service knows this installation by: random, and made once.
    static std::string GetAddtictionUserId();
    // From milliseconds since 1970 to local time.
    static framework::DateTime ConvertTimeStampToDateTime(int64_t timeStamp);

    // The whole check. `callBack` runs once, and only when the player may play now: inside this call if the build has
    // no check or the player is known to be an adult.
    void RealNameAuth(std::string userid, engine::Action callBack);

    // Its steps. Each leads on to the next, and the last one calls back.

    void Init();
    void UnInit() { _clientInfo.clear(); }
    void Realname(const std::string& idname, const std::string& idcard, const std::string& user_id, StepDone callBack);
    void SendRealnameInfo(const std::string& user_id, StepDone callBack);
    void StartTimeTick(StepDone callBack);
    void ChildIsCanplay(const TimeContent& timeContent, const StepDone& callBack);
    // Asks the service, and gives what it said the last time. The decision does not go by it.
    bool IsHoliday();
    // Blocks the game after that many minutes, in which time spent away counts too.
    void ChildTimer(int minute);

    // The accepted name and number, to and from protected storage.
    void SaveCash() const;
    void GetCash();

    // Both send the parameters as a JSON body.
    void HttpPost(const std::string& url, const Params& param, HttpResponces httpResponces);
    void HttpGet(const std::string& url, const Params& param, HttpResponces httpResponces);

    const std::string& Userid() const { return _userid; }
    // As the service last reported it.
    int Age() const { return _age; }

    // Has the device's clock decide whether a minor may play.
    bool isLoaclTime = false;

private:
    // How long submissions are refused after the service was busy, in real time.
    static constexpr float RE_CONNE_TIME = 3;

    void Update() override;
    void OnFocus(bool focus) override;

    void OnFirstAnswer(StateCode code);
    void OnLaterAnswer(StateCode code);
    void OfferForm();
    void Submit(const std::string& name, const std::string& number, const std::string& user_id);
    void ShowError() const;

    void OnAuthReply(const std::string& text, const std::string& idname, const std::string& idcard,
                     const std::string& user_id, const StepDone& callBack);
    void OnStatusReply(const std::string& text, const StepDone& callBack);
    void Reject(const StepDone& callBack);
    void OnGarbledReply(const StepDone& callBack);
    void Ask(std::string_view path, const Params& fields, const StepDone& callBack,
             std::function<void(const std::string&)> onReply);
    engine::Routine CoRequest(engine::HttpMethod method, std::string url, Params param, HttpResponces httpResponces);

    int _age = 16;
    bool _isInit = false;
    std::string _idName;
    std::string _idcard;
    std::string _userid;
    std::string _errorMsg;
    Params _clientInfo;
    bool _isLegalHoliday = false;
    // The real time from which submissions are allowed again.
    double _holdUntil = 0;
    // Set for as long as a check is under way.
    engine::Action _onPassed;
    // Of a minor's hour.
    std::optional<double> _secondsLeft;
    double _wallClockAtLoss = 0;
};

}  // namespace sdk
