/*
 * Checks what analytics events carry and how their counters survive restarts and days. Start
 * points the event log at a local server and brings up the SDKs; Send then passes an event through
 * them, and Received fetches and verifies the request that results. Vendor calls are read from a
 * recorder or from the log instead. The counters live in two JSON files in the data folder, so a
 * second Start in one test acts as a new run on the same data, and advancing the clock by DAY
 * moves to the next day.
 */
#include <gmock/gmock.h>

#include "engine/net/crypto.h"
#include "engine/net/json.h"
#include "engine/net/network.h"
#include "platform/analytics/dawnmoth_analysis_sdk.h"
#include "platform_test.h"
#include "support/fakes/analytics_recorder.h"
#include "support/fakes/loopback_server.h"

namespace test {
namespace {

using namespace engine;
using namespace sdk;
using framework::Setting;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr const char* SECRET = "00112233445566778899aabbccddeeff";
constexpr const char* EVENT_PATH = "/client/v1/event/log/put";
constexpr double DAY = 86400;

// The values of some keys of an object, as JSON with a blank between them.
std::string Pick(const Value& object, std::initializer_list<const char*> keys) {
    std::string picked;
    // Text keeps its quotes and null is written out, so "3" and 3 differ in the expected strings:
    // day and userId, for example, give 20260302 null.
    for (const char* key : keys) picked += (picked.empty() ? "" : " ") + ToJson(object[key]);
    return picked;
}

// Each key is followed by a blank, which is why the expected strings end in one. Comparing the
// whole string checks the order of the keys as well as their presence.
std::string KeysOf(const Value& object) {
    std::string keys;
    for (const auto& [key, value] : object.AsMap()) keys += key + " ";
    return keys;
}

class AnalyticsTest : public PlatformTest {
protected:
    // The reply is registered before a test can send anything, so the first event already finds an
    // answer.
    AnalyticsTest() { server.Reply(EVENT_PATH, "{}"); }

    // The server signs its own certificate, so the certificate has to be trusted before an event
    // can be delivered. The address and the secret are set before InitSdks for the same reason.
    void Start() {
        Prepare();
        Use<Network>().SetTrustedCertificates(server.CertificatePem());
        Setting::Override("eventLogUrl", server.Url());
        Setting::Override("eventLogSecret", SECRET);
        InitSdks(&row);
    }

    // The record of the one event that has been sent since the last call, after checking it as the publisher would.
    Value Received() {
        // The server keeps its requests from the start, so the third call waits for 3 and reads
        // index 2. Every event that reaches the server must be fetched before the next is sent, or
        // the count no longer matches.
        const std::vector<ReceivedRequest> requests = server.WaitForRequests(++_receivedCount);
        EXPECT_EQ(requests.size(), _receivedCount);
        const ReceivedRequest& request = requests.at(_receivedCount - 1);
        EXPECT_EQ(request.method + " " + request.headers.at("content-type"), "POST application/json");
        const Value body = ParseJson(request.body);
        const std::string data = body["data"].AsText();
        EXPECT_EQ(KeysOf(body), "sign data ");
        // The signature is the MD5 of the data text followed by the secret. It covers the text
        // exactly as sent, so data is parsed only after this check; writing the JSON anew could
        // change its bytes.
        EXPECT_EQ(body["sign"].AsText(), Md5Hex(AsBytes(data + SECRET)));
        return ParseJson(data);
    }

    Value Send(const char* eventId) {
        Services().SendEvent(eventId);
        return Received();
    }

    std::string PathOf(std::string_view file) const { return JoinPath(dataFolder.Path(), file); }
    std::string Read(std::string_view file) const { return std::string(AsText(ReadFile(PathOf(file)).value())); }

    LoopbackServer server{LoopbackServer::Security::SelfSigned};

private:
    size_t _receivedCount = 0;
};

TEST_F(AnalyticsTest, EveryKindOfEventIsSignedAndTheDeviceIdGoesToTheVendorAlone) {
    Start();
    // Installed after Start, so its list holds just the events this test sends.
    const auto vendor = AnalyticsRecorder::Install();
    // Nothing is fetched for this event. If it went to the publisher as well, the login after it
    // would arrive as a second request and fail the count in Received.
    Services().SendEvent("game_uid", "device");
    const Value login = Send("login");
    EXPECT_EQ(KeysOf(login),
              "session_id uuid uuid_create_time channel_id game_id game_version client_time device_id device_model "
              "user_id user_register_time user_register_version user_register_channel_id user_register_channel_source "
              "category id game_data login_duration login_daily_times login_total_times total_duration daily_duration "
              "id_times id_daily_times id_total_times ab_test ");
    EXPECT_EQ(Pick(login, {"id", "category", "game_data", "user_id", "channel_id", "game_id", "ab_test"}),
              R"("login" "Event" {} null "Android_TapTap" "zelthorn_origin" "AB")");
    EXPECT_EQ(KeysOf(login["device_model"]), "brand model platform system_version idfa ");
    EXPECT_THAT(login["client_time"].AsText(), MatchesRegex(R"(2026-03-02T10:00:[0-9]{2}\.[0-9]{3}Z)"));

    // A single value is sent as text under the key default.
    Services().SendEvent("player_select_scene", 3);
    EXPECT_EQ(Pick(Received(), {"game_data"}), R"({"default":"3"})");
    // Named values get the event's id as a prefix, so step becomes progress_step. The quote and
    // the Chinese characters must come through the JSON unchanged.
    Services().SendEvent("progress", {{"step", NameOf(GuideStep::EnterMain)}, {"name", "铁\"砧"}});
    EXPECT_EQ(Pick(Received(), {"game_data"}), R"({"progress_step":"EnterMain","progress_name":"铁\"砧"})");

    EXPECT_THAT(vendor->events, ElementsAre("game_uid device", "login", "player_select_scene 3",
                                            "progress progress_step=EnterMain progress_name=铁\"砧"));
    EXPECT_THAT(Read(SDKData::FILE_NAME), testing::Not(HasSubstr("game_uid")));
    EXPECT_FALSE(log.Contains(SECRET));
}

TEST_F(AnalyticsTest, ThePublishersCountersFollowRunsAndDays) {
    // The order here is that of the expected strings: the event's count for this run, this day and
    // in total, then the logins of the day and in total, then the seconds of the run and of the
    // day.
    const auto counters = [](const Value& record) {
        return Pick(record, {"id_times", "id_daily_times", "id_total_times", "login_daily_times", "login_total_times",
                             "login_duration", "daily_duration"});
    };
    Start();
    const Value identity = ParseJson(Read(AnalysisSdkUserData::FILE_NAME));
    EXPECT_EQ(KeysOf(identity),
              "lifeEventCnt dailyEventCnt dayOnlineTime dayLoginTimes totalLoginTimes day uuid uuidCreateTime userId "
              "registerTime registerChannel registerSource registerVersion ");
    EXPECT_EQ(Pick(identity, {"day", "dayLoginTimes", "totalLoginTimes", "userId"}), "20260302 1 1 null");
    EXPECT_THAT(identity["uuid"].AsText(), MatchesRegex("[0-9a-f]{32}"));
    // Starting writes the publisher's counters, but not yet the developer's file.
    EXPECT_FALSE(FileExists(PathOf(SDKData::FILE_NAME)));

    Services().RegisterUserInfo("user", "then", "store", "", "v1");
    const Value first = Send("login");
    RunFor(3.2f);
    // This is the second login event of the first run. The durations are whole seconds, so 3.2
    // becomes 3.
    EXPECT_EQ(counters(Send("login")), R"("2" "2" "2" "1" "1" "3" "3")");

    // In a new run the count per run starts again at 1, while the daily and total counts go on to
    // 3. The run has lasted 2 seconds and the day 5.
    Start();
    RunFor(2.2f);
    const Value second = Send("login");
    EXPECT_EQ(counters(second), R"("1" "3" "3" "2" "2" "2" "5")");
    EXPECT_EQ(second["uuid"].AsText(), identity["uuid"].AsText());
    EXPECT_NE(second["session_id"].AsText(), first["session_id"].AsText());
    // The second run never registers the user, so its values must come from the saved file.
    for (const Value& record : {first, second}) {
        EXPECT_EQ(Pick(record, {"user_id", "user_register_time", "user_register_channel_id",
                                "user_register_channel_source", "user_register_version"}),
                  R"("user" "then" "store" "" "v1")");
    }

    // A new day restarts the daily counts and durations. The totals go on, to 4 events and 3
    // logins.
    clock->Advance(DAY);
    Start();
    EXPECT_EQ(counters(Send("login")), R"("1" "1" "4" "1" "3" "0" "0")");
}

TEST_F(AnalyticsTest, DamagedOrUnwritableCountersDoNotStopEvents) {
    // The three kinds of damage are JSON cut short, a list instead of an object, and text where a
    // count belongs.
    for (const char* damage : {"{\"lifeEventCnt\":", "[]", R"({"lifeEventCnt":{"login":"many"}})"}) {
        for (const auto file : {SDKData::FILE_NAME, AnalysisSdkUserData::FILE_NAME}) {
            ASSERT_TRUE(WriteFile(PathOf(file), AsBytes(damage)));
        }
        // Each round must log its own message, not find the one from the round before.
        log.Clear();
        Start();
        EXPECT_TRUE(log.Contains("can not load sdk data"));
        Services().RegisterUserInfo("user", "", "", "", "");
        // The counter and the device's identity are sent empty, but the event and the newly
        // registered user still go out. The publisher's damaged file is left as it was, not
        // overwritten.
        EXPECT_EQ(Pick(Send("login"), {"id", "id_times", "uuid", "user_id"}), R"("login" "" "" "user")");
        EXPECT_EQ(Read(AnalysisSdkUserData::FILE_NAME), damage);
    }

    // The damaged file has to go so that a folder can take its name. Saving then fails, and the
    // event must still be sent.
    RemoveFile(PathOf(SDKData::FILE_NAME));
    Start();
    // A folder now has the file's name.
    ASSERT_TRUE(WriteFile(JoinPath(PathOf(SDKData::FILE_NAME), "blocker"), {}));
    EXPECT_EQ(Send("login")["id"].AsText(), "login");
    EXPECT_TRUE(log.Contains("can not save sdk data"));
}

TEST_F(AnalyticsTest, TheDevelopersRecordCountsByVisitDayAndLifetime) {
    // Setting the event data is what counts the event; ToJson alone adds nothing, as the call
    // after the second count shows.
    const auto count = [](DawnMothAnalysisData& data) {
        data.SetSingleEventData("player_select_scene", "3");
        return Pick(ParseJson(data.ToJson()), {"id_per_times", "id_day_times", "id_life_times", "day_login_times"});
    };
    Prepare();
    DawnMothAnalysisData firstVisit(row, "AB");
    count(firstVisit);
    // The online time is cut to whole seconds, so 7.9 is reported as 7.
    Use<game::Global::State>().bootTime = 7.9f;
    EXPECT_EQ(count(firstVisit), R"("2" "2" "2" "0")");
    EXPECT_EQ(Pick(ParseJson(firstVisit.ToJson()), {"game_data", "online_time", "day_online_time"}),
              R"({"player_select_scene_val":"3"} "7" "7")");
    EXPECT_EQ(KeysOf(ParseJson(Read(SDKData::FILE_NAME))),
              "lifeEventCnt dailyEventCnt day_online_time dayLoginTimes day ");

    // A second object on the same folder is a new visit: its own count starts at 1 while the day
    // and lifetime counts go on to 3. The day's logins read 0 on the first visit and 1 on this
    // one.
    DawnMothAnalysisData secondVisit(row, "AB");
    EXPECT_EQ(count(secondVisit), R"("1" "3" "3" "1")");
    // The day changes while the object is alive. The visit's count goes on to 2 and the lifetime's
    // to 4, but the day's count restarts at 1 and its logins at 0.
    clock->Advance(DAY);
    Tick();
    EXPECT_EQ(count(secondVisit), R"("2" "1" "4" "0")");
}

TEST_F(AnalyticsTest, TheVendorIsToldOfSourcesInItsOwnNumbers) {
    Start();
    for (const auto& [type, source] :
         {std::pair{PayType::Wechat, 10}, {PayType::GooglePlay, 11}, {PayType::None, 20}}) {
        Services().SendPayEvent(6, static_cast<int>(type), 60);
        EXPECT_TRUE(log.Contains(fmt::format("paid 6 through source {} for 60", source)));
    }
    Services().SendBonus(1, static_cast<int>(BonusType::Match));
    // The plain number 4 is reported as source 10, so the game's numbers are not passed through as
    // they are.
    Services().SendBonus(2, 4);
    Services().SendPageEvent("shop", static_cast<int>(PageEvent::End));
    for (const char* line : {"bonus 1 from source 3", "bonus 2 from source 10", "page shop ends"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // Payments, bonuses and page events go to the vendor and cause no request to the event log.
    EXPECT_EQ(Use<Network>().ConnectionCount(), 0);
}

}  // namespace
}  // namespace test
