#include <fmt/core.h>

#include <mutex>
#include <thread>

#include "engine/base/system/files.h"
#include "engine/net/json.h"
#include "engine/net/network.h"
#include "engine/render/picture.h"
#include "framework/settings/setting.h"
#include "fuzz/mutator.h"
#include "home/promotion/ecp_game_list.h"
#include "platform/analytics/counter_store.h"
#include "platform/clock/ntp_mgr.h"
#include "platform/clock/ntp_synchronizer.h"
#include "platform/real_name/anti_addiction_sdk.h"
#include "support/fakes/loopback_server.h"
#include "support/fixtures/engine_test.h"

namespace test {
namespace {

using namespace engine;
using framework::Setting;

constexpr const char* GAME_LIST = R"({"GameList": [
    {"Code": "moles", "Seq": 1, "Name": "Mole Hotel", "TapTapUrl": null},
    {"Code": "kites", "Seq": 3, "Name": "风筝大战", "Extra": true},
    {"Code": "zelspire", "Seq": 2, "Name": "Anvil Arena", "Version": 9999, "IosStoreUrl": "https://x.example/"}]})";
constexpr const char* CLOUD_TIME = R"( {"CurrentTime":1704072200})";
// The replies of the real-name service.
constexpr const char* REAL_NAME_REPLIES[] = {
    R"({"code":0})",
    R"({"code":1,"msg":"unknown"})",
    R"({"obj":{"authed":true,"age":17,"forced":false}})",
    R"({"obj":{"is_legal":true}})",
    R"({"time":"1772445600000"})",
};

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Some JSON that exercises every kind of value, with escapes.
Bytes AllKinds() {
    return BytesOf(
        R"([null,true,false,0,-1,18446744073709551615,9223372036854775807,1.5e300,-2.5E-3,"\u00e9\ud83d\ude00\n",)"
        R"({"a":{"b":[[[]]]},"a":1,"":""}])");
}

class RepliesFuzz : public EngineTest {};

TEST_F(RepliesFuzz, JsonParsesAnyTextOrRefusesIt) {
    std::vector<Bytes> seeds = {BytesOf(GAME_LIST), BytesOf(CLOUD_TIME), AllKinds()};
    for (const char* reply : REAL_NAME_REPLIES) seeds.push_back(BytesOf(reply));
    fuzz::Survive(
        "json", seeds,
        [](ByteView input) {
            Value value;
            try {
                value = ParseJson(AsText(input));
            } catch (const FormatError&) {
                return false;
            }
            // What was read can be written back and read again.
            const Value again = ParseJson(ToJson(value));
            EXPECT_EQ(again.GetKind(), value.GetKind());
            return true;
        },
        fuzz::JsonTokens());
}

TEST_F(RepliesFuzz, ThePromotionListReadsAnyReplyOrRefusesIt) {
    fuzz::Survive(
        "promotion_list", {BytesOf(GAME_LIST)},
        [](ByteView input) {
            try {
                game::ECPGameList list = game::ECPGameList::Parse(AsText(input));
                list.SortBySeq();
            } catch (const FormatError&) {
                return false;
            }
            return true;
        },
        fuzz::JsonTokens());
}

// A file that cannot be read stops the counting for the run, and the file stays as it was.
template <class Store>
void ExpectCountersToSurvive(std::string_view name, const std::string& folder) {
    const std::string path = JoinPath(folder, Store::FILE_NAME);
    RemoveFile(path);
    {
        Store first;
        first.Load();
        first.rawData.lifeEventCnt = {{"game_start", 3}, {"level_end", 2147483647}};
        first.rawData.dailyEventCnt = {{"ad_show", 1}};
        first.rawData.dayOnlineTime = 1234.5;
        first.Save();
    }
    const Bytes saved = ReadFile(path).value();
    fuzz::Survive(
        name, {saved},
        [&](ByteView input) {
            EXPECT_TRUE(WriteFile(path, input));
            Store store;
            store.Load();
            if (!store.LoadFinish()) {
                EXPECT_EQ(ReadFile(path), Bytes(input.begin(), input.end()));
                return false;
            }
            store.CheckTime();
            ++store.rawData.lifeEventCnt["game_start"];
            store.Save();
            // What it wrote, it reads.
            Store again;
            again.Load();
            if (!again.LoadFinish()) throw std::runtime_error("the counters cannot read the file that they wrote");
            return true;
        },
        fuzz::JsonTokens());
}

TEST_F(RepliesFuzz, TheCounterFilesReadAnyBytesOrAreLeftAlone) {
    ExpectCountersToSurvive<sdk::SDKData>("developer_counters", dataFolder.Path());
    ExpectCountersToSurvive<sdk::AnalysisSdkUserData>("publisher_counters", dataFolder.Path());
}

// Half a second into 2024, from a server at stratum 2.
Bytes SntpReply() {
    Bytes reply(40, 0);
    reply[0] = 0x1C;
    reply[1] = 2;
    reply.insert(reply.end(), {0xE9, 0x3C, 0x7F, 0x00, 0x80, 0, 0, 0});
    return reply;
}

// The network clock asks an SNTP server first and the web after that; whatever they answer, it has a time.
class NetworkClockFuzz : public EngineTest {
protected:
    NetworkClockFuzz() {
        Setting::Override("sntpHost", LoopbackUdpServer::HOST);
        Setting::Override("sntpPort", std::to_string(sntp.Port()));
        Setting::Override("cloudTimeUrl", cloud.Url());
    }

    void Answer(ByteView datagram) {
        const std::scoped_lock lock(_mutex);
        _answer.assign(datagram.begin(), datagram.end());
    }

    static bool Synchronize() {
        std::optional<bool> result;
        sdk::NTPMgr::Instance()->DoSyncSessionDirect([&](bool ok) { result = ok; });
        EXPECT_TRUE(result.has_value());
        const sdk::NTPMgr& ntp = *sdk::NTPMgr::Instance();
        ntp.GetCurNTPTimeStampSec();
        ntp.GetCurNTPDateTime();
        ntp.GetNTPDateTimeLocalZone();
        return result.value_or(false);
    }

    std::mutex _mutex;
    Bytes _answer;
    LoopbackUdpServer sntp{[this](ByteView) -> std::optional<Bytes> {
        const std::scoped_lock lock(_mutex);
        return _answer;
    }};
    LoopbackServer cloud;
};

TEST_F(NetworkClockFuzz, AnySntpReplyGivesATimeOrIsRefused) {
    fuzz::Survive("sntp", {SntpReply()}, [&](ByteView input) {
        Answer(input);
        sdk::NTPSynchronizer synchronizer;
        bool ok = false;
        synchronizer.DoWork([&](bool success, framework::DateTime) { ok = success; });
        return ok;
    });
}

TEST_F(NetworkClockFuzz, AnyCloudTimeReplyGivesATimeOrIsRefused) {
    Setting::Override("sntpHost", "");
    fuzz::Survive(
        "cloud_time", {BytesOf(CLOUD_TIME)},
        [&](ByteView input) {
            cloud.Reply("/v1/now", std::string(AsText(input)));
            return Synchronize();
        },
        fuzz::JsonTokens());
}

// The real-name service: the status of a player, then for a minor the service's time and whether today is a holiday.
// Every path gets the same reply, so a seed can hold the fields of all of them.
class RealNameFuzz : public EngineTest {
protected:
    RealNameFuzz() {
        Setting::Override("realNameUrl", server.Url());
        Setting::Override("playTimeUrl", server.Url());
        Setting::Override("realNameGameId", "7");
        Setting::Override("realNameGameSecret", "secret");
        Sdk().Init();
    }

    static sdk::AntiAddictionSDK& Sdk() { return *sdk::AntiAddictionSDK::Instance(); }

    // Until every request has been answered and its answer heard.
    void Settle() {
        for (int ticksLeft = 20000; ticksLeft > 0; --ticksLeft) {
            Tick();
            if (!Use<Network>().IsBusy()) return Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ADD_FAILURE() << "the service's replies were never heard";
    }

    LoopbackServer server;
};

TEST_F(RealNameFuzz, AnyReplyOfTheServiceEndsTheCheckOneWayOrAnother) {
    const std::vector<Bytes> seeds = {
        BytesOf(R"({"obj":{"authed":true,"age":12,"forced":false,"is_legal":true},"time":"1772445600000"})"),
        BytesOf(R"({"obj":{"authed":true,"age":30},"time":1772445600000})"),
        BytesOf(R"({"obj":{"authed":false}})"),
    };
    fuzz::Survive(
        "real_name", seeds,
        [&](ByteView input) {
            for (const char* path : {"/larch/notoken/realname/auth/status", "/larch/notoken/realname/holiday/check",
                                     "/vorda-sdk/api/v1/time"}) {
                server.Reply(path, std::string(AsText(input)));
            }
            std::optional<sdk::StateCode> verdict;
            Sdk().SendRealnameInfo("player", [&](sdk::StateCode code) { verdict = code; });
            Settle();
            EXPECT_TRUE(verdict.has_value());
            // A reply that is read may still refuse the player; only one that cannot be read counts as refused here.
            return verdict && verdict != sdk::StateCode::Jsonerror;
        },
        fuzz::JsonTokens());
}

// What the promotion panel shows of a downloaded icon or banner.
TEST_F(RepliesFuzz, APictureDecodesOrIsRefusedWhateverTheDownloadHolds) {
    std::vector<Bytes> seeds = {Picture(4, 2, Color{1, 0, 0, 1}).EncodePng(),
                                Picture(37, 5, Color{0, 1, 0.5f, 0.5f}).EncodePng(),
                                ReadFile(JoinPath(Engine::Current().Settings().contentFolder, "icon.png")).value()};
    // Two made by another encoder, baseline and progressive.
    for (const auto& [file, bytes] : fuzz::Fixtures("picture")) {
        if (file.ends_with(".jpg")) seeds.push_back(bytes);
    }
    fuzz::Survive("picture", seeds, [](ByteView input) {
        const std::optional<Picture> picture = Picture::Decode(input);
        if (!picture) return false;
        EXPECT_EQ(picture->pixels.size(), static_cast<size_t>(picture->width) * picture->height * 4);
        return true;
    });
}

}  // namespace
}  // namespace test
