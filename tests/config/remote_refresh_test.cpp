#include "config/config_fixture.h"
#include "framework/settings/setting.h"
#include "support/fakes/loopback_server.h"

using namespace engine;
using namespace game;
using framework::Setting;

namespace test {

namespace {

constexpr int TUNED_ROW = GlobalRow::DAILY_MAX_AD_COUNT;

class RemoteRefresh : public ConfigTest {
protected:
    // One start of the game, with or without the server.
    ConfigManager& Start(bool online, const char* version = "1.0") {
        Relaunch();
        Setting::Override("version", version);
        Setting::Override("remoteConfigUrl", online ? server.Url() : "");
        return StartManager();
    }

    int TunedValueAfterStart(bool online, const char* version = "1.0") {
        return Start(online, version).GlobalConfig().GetIntValue(TUNED_ROW);
    }

    bool IsSensitiveAfterStart(const char* word) { return Start(true).SensitiveConfig().HasSensitiveWords(word); }

    void ServeTunedValue(int value) {
        const auto row = MakeRow<GlobalConfigItem>(TUNED_ROW, [&](auto& tuned) { tuned.intData = value; });
        Serve("globalconfig.bytes", AsText(TableFile<GlobalConfigItem>({row})));
    }

    void ServeWords(const std::string& language, std::string_view words) {
        BinaryWriter writer;
        writer.WriteString(words);
        Serve("sensitiveconfig_" + language + ".bytes", AsText(writer.Data()));
    }

    void Serve(const std::string& file, std::string_view body) { server.Reply("/1.0/" + file, std::string(body)); }

    long RequestsFor(const std::string& file) const {
        return std::ranges::count(server.Requests(), "/1.0/" + file, &ReceivedRequest::path);
    }

    std::string CachePath(const std::string& file) const { return JoinPath(dataFolder.Path(), "1.0/" + file); }

    LoopbackServer server;
};

TEST_F(RemoteRefresh, AChangedTableAppliesAndSurvivesAStartWithoutTheServer) {
    const int bundled = TunedValueAfterStart(true);
    EXPECT_GT(bundled, 0);
    for (const char* file : {"globalconfig.bytes", "abtestconfig.bytes", "channelconfig.bytes", "sens_version.txt"}) {
        EXPECT_EQ(RequestsFor(file), 1) << file;
    }

    ServeTunedValue(777);
    EXPECT_EQ(TunedValueAfterStart(true), 777);
    EXPECT_EQ(TunedValueAfterStart(false), 777);
    server.Reply("/1.0/globalconfig.bytes", "", 500);
    EXPECT_EQ(TunedValueAfterStart(true), 777);
    EXPECT_EQ(TunedValueAfterStart(false, "2.0"), bundled);
}

TEST_F(RemoteRefresh, AGarbledFileChangesNothing) {
    const int bundled = TunedValueAfterStart(false);
    Serve("globalconfig.bytes", "<html>Please sign in</html>");
    EXPECT_EQ(TunedValueAfterStart(true), bundled);
    EXPECT_FALSE(FileExists(CachePath("globalconfig.bytes")));

    ServeTunedValue(777);
    Start(true);
    Serve("globalconfig.bytes", "");
    EXPECT_EQ(TunedValueAfterStart(true), 777);
    EXPECT_EQ(TunedValueAfterStart(false), 777);

    ASSERT_TRUE(WriteFile(CachePath("globalconfig.bytes"), AsBytes("rotten")));
    EXPECT_EQ(TunedValueAfterStart(false), bundled);
}

TEST_F(RemoteRefresh, WordsAreFetchedOncePerVersionAndLanguage) {
    Serve("sens_version.txt", "first");
    ServeWords("en", "turnip");
    ServeWords("zh", "萝卜");
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));

    ServeWords("en", "parsnip");
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));
    EXPECT_EQ(RequestsFor("sensitiveconfig_en.bytes"), 1);

    Serve("sens_version.txt", "First");
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));

    settings.locale = "zh_CN";
    EXPECT_TRUE(IsSensitiveAfterStart("萝卜"));
}

TEST_F(RemoteRefresh, AVersionWhoseWordsWereNotStoredIsTriedAgain) {
    Serve("sens_version.txt", "first");
    ServeWords("en", "turnip");
    Start(true);

    Serve("sens_version.txt", "second");
    server.Reply("/1.0/sensitiveconfig_en.bytes", "", 503);
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));
    Serve("sensitiveconfig_en.bytes",
          "\x7F"
          "cut short");
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));
    // Its first character reads as a length of 60.
    Serve("sensitiveconfig_en.bytes", "<html><body>The service is being moved. Please come back later.</body></html>");
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));
    ServeWords("en", "parsnip");
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
}

TEST_F(RemoteRefresh, EachLanguageFetchesTheListOfANewVersion) {
    Serve("sens_version.txt", "first");
    ServeWords("en", "turnip");
    ServeWords("zh", "萝卜");
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));
    settings.locale = "zh_CN";
    EXPECT_TRUE(IsSensitiveAfterStart("萝卜"));

    Serve("sens_version.txt", "second");
    ServeWords("en", "turnip,parsnip");
    ServeWords("zh", "萝卜,parsnip");
    settings.locale = "en_GB";
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    settings.locale = "zh_CN";
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    settings.locale = "en_GB";
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    EXPECT_EQ(RequestsFor("sensitiveconfig_en.bytes"), 2);
    EXPECT_EQ(RequestsFor("sensitiveconfig_zh.bytes"), 2);
}

// An older build kept one version text for both languages, beside the list of either.
TEST_F(RemoteRefresh, AListKeptByAnOlderBuildIsReadAndFetchedOnceMore) {
    BinaryWriter kept;
    kept.WriteString("turnip");
    ASSERT_TRUE(WriteFile(CachePath("sensitiveconfig_en.bytes"), kept.Data()));
    ASSERT_TRUE(WriteFile(CachePath("sens_version.txt"), AsBytes("first")));
    EXPECT_TRUE(Start(false).SensitiveConfig().HasSensitiveWords("turnip"));

    Serve("sens_version.txt", "first");
    ServeWords("en", "parsnip");
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    EXPECT_EQ(RequestsFor("sensitiveconfig_en.bytes"), 1);
}

}  // namespace

}  // namespace test
