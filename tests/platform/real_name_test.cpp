/*
 * Drives the real-name check as a player would and compares the panel, the stored data and the
 * requests with what a loopback server was told to answer. A test sets the replies first, then
 * Launch() starts a run and asks for a verdict, and FillIn() and Confirm() submit an identity.
 * AwaitReplies() has to stand between a request and a look at its outcome. The profile and the
 * server outlast a launch, so a second Launch() in the same test meets what the first one stored.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "drive/paths.h"
#include "engine/net/json.h"
#include "engine/net/network.h"
#include "engine/storage/preferences.h"
#include "framework/settings/build_config.h"
#include "framework/util.h"
#include "framework/util/g_util.h"
#include "platform/real_name/anti_addiction_sdk.h"
#include "platform/vendors/protected_storage.h"
#include "support/fakes/loopback_server.h"
#include "support/fixtures/driver_test.h"

namespace test {
namespace {

using namespace engine;
using namespace sdk;
using framework::DateTime;

constexpr const char* AUTH = "/larch/notoken/realname/auth";
constexpr const char* STATUS = "/larch/notoken/realname/auth/status";
constexpr const char* HOLIDAY = "/larch/notoken/realname/holiday/check";
constexpr const char* TIME = "/vorda-sdk/api/v1/time";

// The one pair that KnowThePlayer() accepts. The destructor also searches the log for both, and
// for the secret.
constexpr const char* NAME = "张小明";
constexpr const char* NUMBER = "00000020100101001X";
constexpr const char* SECRET = "ffeeddccbbaa99887766554433221100";

constexpr const char* FORM = "FKOAddictionUI/RealNameCheckPanel";
constexpr const char* CONFIRM = "FKOAddictionUI/RealNameCheckPanel/Btn_define";
constexpr const char* BLOCK = "FKOAddictionUI/childTipPanel";
constexpr const char* DIALOG = "FKOAddictionUI/Dialog";

constexpr const char* NO_CONNECTION = "网络连接失败！如果多次失败请重启游戏尝试！";
constexpr const char* BUSY = "实名认证服务繁忙,请稍后重试";
constexpr const char* REJECTED = "身份证信息错误！";

// In the week that starts on Monday 2 March 2026.
enum Day { WEDNESDAY = 4, FRIDAY = 6, SUNDAY = 8 };

// The enumerators are days of March, so Instant(FRIDAY, 20, 0) is 6 March 2026 at 20:00. The
// result is in seconds.
int64_t Instant(Day day, int hour, int minute) {
    return framework::Util::CaculateTimeStamp(DateTime(2026, 3, day, hour, minute));
}

bool IsShowing(const char* path) {
    return drive::FindVisible(path) != nullptr;
}

// The check and its panel, against a service that knows one person.
class RealNameTest : public DriverTest {
protected:
    // The settings must be in place before the driver starts, which is why they are set here and
    // not in Launch(). The default replies describe an adult whose identity is known, and tests
    // override what they need.
    RealNameTest() {
        driver.options.settings = {{"realNameUrl", server.Url()},
                                   {"playTimeUrl", server.Url()},
                                   {"realNameGameId", "7"},
                                   {"realNameGameSecret", SECRET}};
        KnowThePlayer();
        SetAge(18);
        server.Reply(HOLIDAY, R"({"obj":{"is_legal":true}})");
    }

    ~RealNameTest() override {
        // Runs after the body of every test here, while the log still exists: neither the identity
        // nor the secret may have been written to it.
        for (const char* secret : {NAME, NUMBER, SECRET}) EXPECT_FALSE(log.Contains(secret)) << secret;
    }

    void KnowThePlayer() {
        // The check made at launch carries an empty name and number, so it gets code 1 here and
        // the form comes up.
        server.Route(AUTH, [](const ReceivedRequest& request) {
            const Value body = ParseJson(request.body);
            const bool isKnown = body["idname"].AsText() == NAME && body["idcard"].AsText() == NUMBER;
            return ServerReply{.body = isKnown ? R"({"code":0})" : R"({"code":1,"msg":"unknown"})"};
        });
    }

    // The doubled braces are fmt's escapes for single ones. SetAge(17) replies
    // {"obj":{"authed":true,"age":17,"forced":false}}.
    void SetAge(int age, bool authed = true) {
        server.Reply(STATUS, fmt::format(R"({{"obj":{{"authed":{},"age":{},"forced":false}}}})", authed, age));
    }

    // The service speaks in milliseconds, so three zeros are appended to the seconds as text.
    void SetServiceTime(int64_t instant) { server.Reply(TIME, fmt::format(R"({{"time":"{}000"}})", instant)); }

    // Comes after the start of a run and is repeated for each one, because it acts on the running
    // game's configuration and network. The server signs its own certificate, so the network has
    // to be told to accept it.
    void RequireCheck() {
        framework::GUtil::GetBuildConfig()->IsAntiAdd = true;
        Use<Network>().SetTrustedCertificates(server.CertificatePem());
    }

    // A new run on the same profile, up to the first verdict.
    void Launch() {
        driver.StartEmpty();
        RequireCheck();
        Check();
        AwaitReplies();
    }

    // Resets the count, so passes speaks of the latest check alone, and a callback that came twice
    // would show as 2.
    void Check() {
        passes = 0;
        AntiAddictionSDK::Instance()->RealNameAuth(AntiAddictionSDK::GetAddtictionUserId(), [this] { ++passes; });
    }

    // The replies take real time, in which as few ticks as possible should pass.
    void AwaitReplies() {
        // Gives up after 600 rounds of 30 ms, at least 18 seconds, without failing. A reply that
        // never came then shows in the caller's expectations.
        for (int ticksLeft = 600; Use<Network>().IsBusy() && ticksLeft > 0; --ticksLeft) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            driver.Tick();
        }
        driver.Tick();
    }

    // One script of four steps, in which {0} is the form's path both times.
    void FillIn() {
        driver.Run(
            fmt::format("tap {0}/input/InputName\ntype {1}\ntap {0}/input/InputCard\ntype {2}", FORM, NAME, NUMBER));
    }

    void Confirm() {
        driver.Tap(CONFIRM);
        AwaitReplies();
    }

    // Also waits for it to go.
    std::string TakeMessage() {
        // The text has to be read before the wait, after which the dialog is no longer there.
        // Without a dialog the message is empty.
        const std::string message = IsShowing(DIALOG) ? driver.Text(DIALOG) : "";
        driver.Run(fmt::format("gone {} 1.3", DIALOG));
        return message;
    }

    void Register() {
        Launch();
        FillIn();
        Confirm();
    }

    // Opens the storage anew at each call, so it reads the profile and not an object that the game
    // holds.
    std::string StoredName() const { return LocalProtectedStorage(driver.Profile()).Get("idName"); }

    LoopbackServer server{LoopbackServer::Security::SelfSigned};
    int passes = 0;
};

// The check has to be required before the privacy policy is accepted, since the panel follows that
// tap. The form is first confirmed as it stands, empty, and turned down; the start button must
// still be hidden then.
TEST_F(RealNameTest, TheGameOffersItsStartButtonOnlyAfterTheCheck) {
    driver.Start();
    RequireCheck();
    driver.Run("tap PrivacyCanvas/PrivacyPolicy/Btn_agree\nuntil FKOAddictionUI");
    AwaitReplies();
    Confirm();
    EXPECT_EQ(TakeMessage(), "That name and ID number don't match.");
    EXPECT_FALSE(IsShowing("btn_gamestart"));
    FillIn();
    Confirm();
    driver.EnterGame();
}

// However often the button was tapped, the callback comes once and the panel's nodes are gone, not
// just hidden.
TEST_F(RealNameTest, AnAdultIsAskedOnce) {
    Launch();
    FillIn();
    // Two submissions are under way at once.
    driver.Tap(CONFIRM);
    if (IsShowing(CONFIRM)) driver.Tap(CONFIRM);
    AwaitReplies();
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(drive::FindAll("FKOAddictionUI").empty());

    const std::string userId = AntiAddictionSDK::GetAddtictionUserId();
    // Eight pairs of hexadecimal digits joined by seven dashes.
    EXPECT_THAT(userId, testing::MatchesRegex("([0-9A-F]{2}-){7}[0-9A-F]{2}"));
    EXPECT_FALSE(log.Contains(userId));
    // The first request is the launch's check, still without an identity. The last asks for the
    // status and goes by the user id alone. Both bodies are compared as text, so the order of the
    // keys counts too.
    const std::vector<ReceivedRequest> requests = server.Requests();
    EXPECT_EQ(requests.front().headers.at("content-type"), "application/json;charset=utf-8");
    EXPECT_EQ(
        requests.front().body,
        fmt::format(R"({{"game_id":"7","game_secret":"{}","idname":"","idcard":"","user_id":"{}"}})", SECRET, userId));
    EXPECT_EQ(requests.back().body,
              fmt::format(R"({{"game_id":"7","game_secret":"{}","user_id":"{}"}})", SECRET, userId));

    // The second run passes from what the profile holds, without opening a connection, and finds
    // the same user id.
    Launch();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(Use<Network>().ConnectionCount(), 0);
    EXPECT_EQ(AntiAddictionSDK::GetAddtictionUserId(), userId);
}

// The holiday reply stays positive throughout, yet Wednesday evening is refused. The hour includes
// 20:00 and excludes 21:00. The form must not return in these launches, because Register() has
// already had the identity accepted.
TEST_F(RealNameTest, AMinorPlaysOnlyInTheAllowedHourHolidayOrNot) {
    SetAge(17);
    Register();
    const struct {
        int64_t instant;
        bool mayPlay;
    } cases[] = {{Instant(FRIDAY, 19, 59), false},
                 {Instant(FRIDAY, 20, 0), true},
                 {Instant(FRIDAY, 21, 0), false},
                 {Instant(WEDNESDAY, 20, 30), false},
                 {Instant(SUNDAY, 20, 30), true}};
    for (const auto& [instant, mayPlay] : cases) {
        SetServiceTime(instant);
        Launch();
        // The bool is compared as a number: one callback where play is allowed, none where it is
        // not.
        EXPECT_EQ(passes, mayPlay) << instant;
        EXPECT_EQ(IsShowing(BLOCK), !mayPlay) << instant;
        EXPECT_FALSE(IsShowing(FORM));
    }
    const std::vector<ReceivedRequest> requests = server.Requests();
    EXPECT_EQ(requests.back().path, HOLIDAY);
    // The last launch asked for the time and then for the holiday, so the time request is the last
    // but one. It is a GET that still carries a JSON body.
    const ReceivedRequest& timeRequest = requests.end()[-2];
    EXPECT_EQ(timeRequest.method + " " + ParseJson(timeRequest.body)["game_id"].AsText(), "GET 7");
}

// The service's clock is believed from 2020 to the end of 2099. Any other time is a reply that cannot be read, so the
// network clock decides, which here has only the device's Friday evening to go by.
TEST_F(RealNameTest, AServiceTimeThatCannotBeTheTimeLeavesTheHourToTheNetworkClock) {
    SetAge(15);
    driver.Clock().Set(static_cast<double>(Instant(FRIDAY, 20, 15)));
    Register();
    // Wednesday is refused while the device's Friday is allowed, so the outcome tells which clock
    // decided. Divided by 1000 and read as milliseconds, this instant falls some 20 days after the
    // start of 1970, far before 2020.
    const int64_t wednesday = Instant(WEDNESDAY, 20, 15) * 1000;
    const struct {
        std::string time;
        bool mayPlay;
    } replies[] = {
        {"0", true},
        {R"("0")", true},
        // 1 January 1900, a Monday; and in seconds where milliseconds are meant.
        {"-2208988800000", true},
        {R"("-2208988800000")", true},
        {std::to_string(wednesday / 1000), true},
        // The first moment of 2100, a Friday, and the end of all.
        {"4102444800000", true},
        {"9223372036854775807", true},
        // A believable time decides, against the device.
        {std::to_string(wednesday), false},
        {fmt::format(R"("{}")", wednesday), false},
    };
    for (const auto& [time, mayPlay] : replies) {
        SCOPED_TRACE(time);
        server.Reply(TIME, fmt::format(R"({{"time":{}}})", time));
        // Without this, the parse error from an earlier reply would satisfy the search below.
        log.Clear();
        Launch();
        EXPECT_EQ(passes, mayPlay);
        EXPECT_EQ(IsShowing(BLOCK), !mayPlay);
        // The error is logged exactly in the cases that fall back to the network clock, which are
        // those where play is allowed.
        EXPECT_EQ(log.Contains("解析错误："), mayPlay);
    }
}

TEST_F(RealNameTest, AMinorsHourEndsAlsoWhileTheGameIsAway) {
    SetAge(12);
    // The service's clock is unreadable, so the device's decides.
    server.Route(TIME, [](const ReceivedRequest& request) { return ServerReply{.body = "{\"time\":" + request.body}; });
    driver.Clock().Set(static_cast<double>(Instant(FRIDAY, 20, 30)));
    Register();
    EXPECT_EQ(passes, 1);

    // The time away counts toward the end of the hour: after 28 * 60 and another 50 the panel is
    // still down, and 10 more bring it up.
    driver.Away(28 * 60);
    driver.Wait(50);
    EXPECT_FALSE(IsShowing(BLOCK));
    driver.Wait(10);
    driver.Run(fmt::format("until {} 0", BLOCK));
    driver.Tap("Btn_quitGame");
    EXPECT_TRUE(Engine::Current().WantsToQuit());
}

// The name and number are accepted, but the status reply says authed is false. An age of 30 must
// not outweigh that, so there is no pass and neither the adult mark nor the name is kept.
TEST_F(RealNameTest, AnUnverifiedReplyStoresNothing) {
    SetAge(30, false);
    Register();
    EXPECT_EQ(TakeMessage(), REJECTED);
    EXPECT_EQ(passes, 0);
    EXPECT_FALSE(Use<Preferences>().Has("isaAdult"));
    EXPECT_EQ(StoredName(), "");
}

TEST_F(RealNameTest, ABusyServiceLeavesTheFormAndIsSparedForThreeSeconds) {
    server.Reply(AUTH, R"({"code":112008})");
    Launch();
    EXPECT_EQ(TakeMessage(), BUSY);
    // From here on the server would accept the player, so the second busy message can't come from
    // a reply. The request count confirms it: the launch's request is still the only one.
    KnowThePlayer();
    FillIn();
    Confirm();
    EXPECT_EQ(TakeMessage(), BUSY);
    EXPECT_EQ(server.Requests().size(), 1u);
    // The time spent on the two dialogs counts toward the pause, so one more second is enough.
    driver.Wait(1);
    Confirm();
    EXPECT_EQ(passes, 1);
}

TEST_F(RealNameTest, ABrokenServiceLeavesTheFormForAnotherTry) {
    Launch();
    FillIn();
    // A failed status with a good body, an empty reply, a reply lacking the code or the age, JSON
    // cut off before its end, and values of the wrong type. The last two carry the identity, so
    // logging such a reply would fail the destructor's check.
    const LoopbackServer::Handler faults[] = {
        [](const auto&) { return ServerReply{.status = 500, .body = R"({"code":0})"}; },
        [](const auto&) { return ServerReply{}; },
        [](const auto&) { return ServerReply{.body = R"({"obj":{"authed":true}})"}; },
        [](const ReceivedRequest& request) {
            return ServerReply{.body = request.body.substr(0, request.body.size() - 2)};
        },
        [](const auto&) { return ServerReply{.body = fmt::format(R"({{"code":"{}","obj":"{}"}})", NUMBER, NAME)}; }};
    for (const char* path : {AUTH, STATUS}) {
        for (const LoopbackServer::Handler& fault : faults) {
            server.Route(path, fault);
            // The form keeps its text through all the failures, so it is filled in just once.
            Confirm();
            EXPECT_EQ(TakeMessage(), NO_CONNECTION) << path;
        }
        // Mends the first step so that the second round reaches the status request. The status
        // itself is mended by SetAge() below.
        KnowThePlayer();
    }
    EXPECT_EQ(passes, 0);
    SetAge(40);
    Confirm();
    EXPECT_EQ(passes, 1);
}

TEST_F(RealNameTest, ASilentServiceKeepsTheSpinnerUp) {
    server.Hang(AUTH);
    driver.StartEmpty();
    RequireCheck();
    Check();
    // Launch() would sit through all the rounds of AwaitReplies() here, as this reply never comes.
    server.WaitForRequests(1);
    driver.Wait(30);
    EXPECT_TRUE(IsShowing("FKOAddictionUI/laoding"));
    EXPECT_FALSE(IsShowing(FORM));
    EXPECT_EQ(passes, 0);
}

TEST_F(RealNameTest, TheIdentityIsStoredEncryptedAndForItsOwnerOnly) {
    Register();
    driver.Stop();
    EXPECT_EQ(StoredName(), NAME);
    const auto pathOf = [this](std::string_view file) { return JoinPath(driver.Profile(), file); };
    for (const auto file : {LocalProtectedStorage::DATA_FILE, Preferences::FILE_NAME}) {
        // value() throws if the file is missing, so the search can't succeed for want of a file.
        const Bytes bytes = ReadFile(pathOf(file)).value();
        EXPECT_EQ(AsText(bytes).find(NUMBER), std::string::npos) << file;
    }
    for (const auto file : {LocalProtectedStorage::DATA_FILE, LocalProtectedStorage::KEY_FILE}) {
        struct stat status;
        ASSERT_EQ(stat(pathOf(file).c_str(), &status), 0);
        // The mask strips the file type, which st_mode holds as well.
        EXPECT_EQ(status.st_mode & 0777, 0600u) << file;
    }

    // With a damaged key the old name reads as empty, but the storage must still accept and return
    // a new one.
    ASSERT_TRUE(WriteFile(pathOf(LocalProtectedStorage::KEY_FILE), AsBytes("damaged")));
    EXPECT_EQ(StoredName(), "");
    LocalProtectedStorage(driver.Profile()).Set("idName", "again");
    EXPECT_EQ(StoredName(), "again");
}

}  // namespace
}  // namespace test
