#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "framework/settings/setting.h"
#include "platform/clock/ntp_mgr.h"
#include "platform/real_name/anti_addiction_sdk.h"
#include "support/fakes/loopback_server.h"
#include "support/fixtures/engine_test.h"

namespace test {
namespace {

using namespace engine;
using namespace sdk;
using framework::DateTime;
using framework::Setting;
using testing::HasSubstr;
using testing::StartsWith;

// 1 January 2024, 00:00 UTC.
constexpr int64_t NEW_YEAR = 1704067200;
constexpr int64_t CLOUD_TIME = NEW_YEAR + 5000;

// What a reply's first two bytes say of the server.
struct Header {
    uint8_t leap = 0;
    uint8_t mode = 4;
    uint8_t stratum = 2;
};

// A reply whose transmit time is those seconds since 1900, in their era, and that fraction of a second. By default it
// comes from a synchronised server at stratum 2, in version 3.
Bytes SntpReply(uint32_t seconds, uint32_t fraction, Header header = {}) {
    Bytes reply(40);
    reply[0] = static_cast<uint8_t>(header.leap << 6 | 3 << 3 | header.mode);
    reply[1] = header.stratum;
    for (const uint32_t part : {seconds, fraction}) {
        for (int shift = 24; shift >= 0; shift -= 8) reply.push_back(static_cast<uint8_t>(part >> shift));
    }
    return reply;
}

constexpr uint32_t HALF_A_SECOND = 0x80000000;
// The top bit of the seconds, set in the first era.
constexpr uint32_t FIRST_ERA_BIT = 0x80000000;
// The new year in seconds since 1900.
constexpr uint32_t NEW_YEAR_SECONDS = 0xE93C7F00;

// Half a second into the new year.
Bytes SntpReply() {
    return SntpReply(NEW_YEAR_SECONDS, HALF_A_SECOND);
}

// Second 0 and half a second.
Bytes SecondZeroReply() {
    return SntpReply(0, HALF_A_SECOND);
}

class NetworkClockTest : public EngineTest {
protected:
    void Connect(Bytes sntpReply, std::string cloudReply, bool trustsCloud = true) {
        Restart();
        sntp.emplace([sntpReply](ByteView request) {
            EXPECT_EQ(request.size(), 48u);
            EXPECT_EQ(request[0], 0x1B);
            return sntpReply;
        });
        cloud.Reply("/v1/now", std::move(cloudReply));
        if (trustsCloud) Use<Network>().SetTrustedCertificates(cloud.CertificatePem());
        Setting::Override("sntpHost", LoopbackUdpServer::HOST);
        Setting::Override("sntpPort", std::to_string(sntp->Port()));
        Setting::Override("cloudTimeUrl", cloud.Url());
    }

    static bool Synchronize() {
        std::optional<bool> result;
        Ntp().DoSyncSessionDirect([&](bool ok) { result = ok; });
        return result.value();
    }

    static NTPMgr& Ntp() { return *NTPMgr::Instance(); }

    const std::string goodCloudReply = fmt::format(" {{\"CurrentTime\":{}}}\n", CLOUD_TIME);
    std::optional<LoopbackUdpServer> sntp;
    LoopbackServer cloud{LoopbackServer::Security::SelfSigned};
};

TEST_F(NetworkClockTest, OnceSetItIgnoresTheDevicesClockAndLaterFailures) {
    Connect(SntpReply(), "error");
    ASSERT_TRUE(Synchronize());
    EXPECT_EQ(Ntp().GetCurNTPDateTime(), DateTime(2024, 1, 1).AddSeconds(0.5));
    EXPECT_TRUE(cloud.Requests().empty());

    clock->Advance(-9999);
    clock->SetUtcOffset(8 * 3600);
    RunFor(3);
    Setting::Override("sntpHost", "");
    EXPECT_FALSE(Synchronize());
    EXPECT_EQ(Ntp().GetCurNTPTimeStampSec(), NEW_YEAR + 3);
    EXPECT_EQ(Ntp().GetNTPDateTimeLocalZone(), DateTime(2024, 1, 1, 8, 0, 3));
    EXPECT_EQ(Ntp().GetNTPDateTimeLocalZoneAmSpanStr(), "15:59:56");
}

TEST_F(NetworkClockTest, AShortOrTimelessPacketFallsBackToTheWeb) {
    // Cut short: without the last byte of the time, or with the header alone.
    const Bytes good = SntpReply();
    for (const Bytes& packet : {Bytes(good.begin(), good.end() - 1), Bytes(good.begin(), good.begin() + 2),
                                Bytes(48, 0), SecondZeroReply()}) {
        Connect(packet, goodCloudReply);
        EXPECT_TRUE(Synchronize());
        EXPECT_EQ(Ntp().GetCurNTPTimeStampSec(), CLOUD_TIME);
    }
    const ReceivedRequest request = cloud.Requests().at(0);
    EXPECT_EQ(request.version, "HTTP/1.0");
    EXPECT_EQ(request.headers.at("user-agent"), NTPMgr::DefaultUserAgent);
}

// The seconds start again in February 2036. An answer before 2020 is a server's that has no time yet, and one from
// 2100 on is not believed either.
TEST_F(NetworkClockTest, TheSecondsAreReadInTheirEraAndATimeBefore2020OrFrom2100GoesToTheWeb) {
    const struct {
        uint32_t seconds;
        uint32_t fraction;
        std::optional<DateTime> time;
    } stamps[] = {
        {0xE93C7F00, HALF_A_SECOND, DateTime(2024, 1, 1).AddSeconds(0.5)},
        {0xE1B65F80, 0, DateTime(2020, 1, 1)},
        // The top bit clear: the second era.
        {0x0754FD00, 0, DateTime(2040, 1, 1)},
        {1, 0, DateTime(2036, 2, 7, 6, 28, 17)},
        {0, 0, std::nullopt},
        // The last moment of 2019, and 1968.
        {0xE1B65F7F, 0xFFFFFFFF, std::nullopt},
        {0x80000000, 0, std::nullopt},
        // The last moment of 2099, the first of 2100, and the last second of the era.
        {0x7830D57F, 0xFFFFFFFF, DateTime(2099, 12, 31, 23, 59, 59).AddSeconds(0.999)},
        {0x7830D580, 0, std::nullopt},
        {0xFFFFFFFF - FIRST_ERA_BIT, 0, std::nullopt},
    };
    for (const auto& [seconds, fraction, time] : stamps) {
        SCOPED_TRACE(seconds);
        Connect(SntpReply(seconds, fraction), goodCloudReply);
        const size_t asked = cloud.Requests().size();
        EXPECT_TRUE(Synchronize());
        EXPECT_EQ(Ntp().GetCurNTPDateTime(), time.value_or(DateTime().AddSeconds(CLOUD_TIME)));
        EXPECT_EQ(cloud.Requests().size() - asked, time ? 0u : 1u);
    }
}

// A client takes the answer of a server (mode 4) or what one sends to all (5), and only from a server that has the
// time: not one in alarm (leap indicator 3), nor a refusal (stratum 0), nor one that is not synchronised (above 15).
TEST_F(NetworkClockTest, OnlyASynchronisedServersAnswerIsTaken) {
    const struct {
        Header header;
        bool isTaken;
        uint32_t seconds = NEW_YEAR_SECONDS;
    } replies[] = {
        {{.mode = 4}, true},
        {{.mode = 5}, true},
        // Leap seconds to come, at the top and the bottom of the strata.
        {{.leap = 1, .stratum = 1}, true},
        {{.leap = 2, .stratum = 15}, true},
        {{.leap = 3}, false},
        {{.stratum = 0}, false},
        {{.stratum = 16}, false},
        {{.stratum = 255}, false},
        {{.mode = 0}, false},
        {{.mode = 1}, false},
        {{.mode = 2}, false},
        {{.mode = 3}, false},
        {{.mode = 6}, false},
        {{.mode = 7}, false},
        // A server that has no time yet, and says so, sends second 1: 2036 in the second era.
        {{.leap = 3, .stratum = 0}, false, 1},
    };
    for (const auto& [header, isTaken, seconds] : replies) {
        SCOPED_TRACE(fmt::format("leap {} mode {} stratum {}", header.leap, header.mode, header.stratum));
        Connect(SntpReply(seconds, HALF_A_SECOND, header), goodCloudReply);
        const size_t asked = cloud.Requests().size();
        EXPECT_TRUE(Synchronize());
        EXPECT_EQ(Ntp().GetCurNTPDateTime(),
                  isTaken ? DateTime(2024, 1, 1).AddSeconds(0.5) : DateTime().AddSeconds(CLOUD_TIME));
        EXPECT_EQ(cloud.Requests().size() - asked, isTaken ? 0u : 1u);
    }
}

// The web's seconds too are believed only from 2020 to the end of 2099. Milliseconds, the largest number or a time
// before 1970 are no time, and the clock stays as it was set.
TEST_F(NetworkClockTest, TheWebsTimeOutside2020To2099IsAFailure) {
    Connect(Bytes(1), goodCloudReply);
    ASSERT_TRUE(Synchronize());
    const struct {
        const char* time;
        std::optional<int64_t> taken;
    } times[] = {
        {"1704067200", NEW_YEAR},
        {"\"1704067200\"", NEW_YEAR},
        {"1577836800", 1577836800},
        {"4102444799", 4102444799},
        {"1704067200000", std::nullopt},
        {"\"1704067200000\"", std::nullopt},
        {"9223372036854775807", std::nullopt},
        {"-9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        // The year 5138.
        {"99999999999", std::nullopt},
        {"-1704067200", std::nullopt},
        {"1577836799", std::nullopt},
        {"4102444800", std::nullopt},
    };
    int64_t lastTaken = CLOUD_TIME;
    for (const auto& [time, taken] : times) {
        SCOPED_TRACE(time);
        cloud.Reply("/v1/now", fmt::format(R"({{"CurrentTime":{}}})", time));
        EXPECT_EQ(Synchronize(), taken.has_value());
        lastTaken = taken.value_or(lastTaken);
        EXPECT_EQ(Ntp().GetCurNTPTimeStampSec(), lastTaken);
        EXPECT_EQ(Ntp().GetCurNTPDateTime(), DateTime().AddSeconds(static_cast<double>(lastTaken)));
    }
}

TEST_F(NetworkClockTest, WithoutAGoodAnswerItReadsTheDevice) {
    for (const char* reply : {"", "error", "<html>", "[1]", R"({"CurrentTime":0})", R"({"CurrentTime":"soon"})",
                              R"({"CurrentTime":1})", R"({"CurrentTime":1577836799})"}) {
        Connect(Bytes(1), reply);
        EXPECT_FALSE(Synchronize()) << reply;
        EXPECT_EQ(Ntp().GetNTPDateTimeLocalZone(), DateTime::Now());
    }
    Connect(Bytes(1), goodCloudReply, false);
    EXPECT_FALSE(Synchronize());

    Restart();
    EXPECT_FALSE(Synchronize());
    EXPECT_EQ(Use<Network>().ConnectionCount(), 0);
}

TEST_F(NetworkClockTest, TheLogQuotesOnlyTheStartOfAHugeReply) {
    const std::string reply(4 << 20, 'x');
    Connect(Bytes(1), reply);
    EXPECT_FALSE(Synchronize());
    const std::vector<std::string> lines = log.LinesStartingWith("NTP Second Sync");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("NTP Second Sync" + reply.substr(0, LOG_EXCERPT_CHARACTERS)));
    EXPECT_THAT(lines[0], HasSubstr(std::to_string(reply.size())));
    EXPECT_LT(lines[0].size(), 2 * LOG_EXCERPT_CHARACTERS);
}

TEST_F(NetworkClockTest, LocalTimeHasTheOffsetOfItsOwnInstant) {
    struct SummerTimeSince2024 : ManualClock {
        int UtcOffset(double unixSeconds) const override { return unixSeconds >= NEW_YEAR ? 7200 : 3600; }
    };
    settings.clock = std::make_shared<SummerTimeSince2024>();
    Connect(SntpReply(), "");
    ASSERT_TRUE(Synchronize());
    EXPECT_EQ(Ntp().GetNTPDateTimeLocalZone().Hour(), 2);
    EXPECT_EQ(AntiAddictionSDK::ConvertTimeStampToDateTime(NEW_YEAR * 1000), DateTime(2024, 1, 1, 2));
    EXPECT_EQ(AntiAddictionSDK::ConvertTimeStampToDateTime((NEW_YEAR - 3600) * 1000), DateTime(2024, 1, 1, 0));
}

TEST_F(NetworkClockTest, TheHeartbeatReportsEveryTwentySeconds) {
    Connect(SntpReply(), "");
    std::vector<int64_t> beats;
    Ntp().AddHearbeatCallBack([&](int64_t time) { beats.push_back(time); });
    Use<Network>().SetReachable(false);
    RunFor(25);
    Ntp().StartHearbeat();
    RunFor(19.5f);
    EXPECT_TRUE(beats.empty());
    RunFor(1);
    Use<Network>().SetReachable(true);
    RunFor(20);
    ASSERT_TRUE(WaitUntil([&] { return beats.size() == 2; }));
    EXPECT_THAT(beats, testing::ElementsAre(0, NEW_YEAR));
}

}  // namespace
}  // namespace test
