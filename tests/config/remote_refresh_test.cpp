/*
 * Starts the game again and again against a local server and checks which copy of a table is in
 * use: the bundled one, the one cached in the data folder or the one just served. A start without
 * the server shows what was really stored, since only the cache and the bundle can answer then.
 * The word list has a version text of its own that decides whether it is requested, so those tests
 * also count requests. Files are served and cached under the game version, and an unusable reply
 * must change neither the cached list nor its kept version.
 */
#include "config/config_fixture.h"
#include "framework/settings/setting.h"
#include "support/fakes/loopback_server.h"

using namespace engine;
using namespace game;
using framework::Setting;

namespace test {

namespace {

constexpr int TUNED_ROW = GlobalRow::DAILY_MAX_AD_COUNT;
// A server's notice. Its first character reads as a length of 60, and more than 60 bytes follow.
constexpr const char* NOTICE = "<html><body>The service is being moved. Please come back later.</body></html>";

// The server and the data folder outlive each relaunch within a test, so routes, request counts
// and cached files carry over from one start to the next.
class RemoteRefresh : public ConfigTest {
protected:
    // One start of the game, with or without the server.
    ConfigManager& Start(bool online, const char* version = "1.0") {
        Relaunch();
        // Both overrides have to be in place before StartManager, which is where the tables are
        // read and the server is asked. An empty address stands for no server.
        Setting::Override("version", version);
        Setting::Override("remoteConfigUrl", online ? server.Url() : "");
        return StartManager();
    }

    int TunedValueAfterStart(bool online, const char* version = "1.0") {
        return Start(online, version).GlobalConfig().GetIntValue(TUNED_ROW);
    }

    bool IsSensitiveAfterStart(const char* word) { return Start(true).SensitiveConfig().HasSensitiveWords(word); }

    void ServeTunedValue(int value) {
        // The served table holds this row alone. Its value tells the served copy from the bundled
        // one.
        const auto row = MakeRow<GlobalConfigItem>(TUNED_ROW, [&](auto& tuned) { tuned.intData = value; });
        Serve("globalconfig.bytes", AsText(TableFile<GlobalConfigItem>({row})));
    }

    // `after` follows the words in the file.
    void ServeWords(const std::string& language, std::string_view words, std::string_view after = {}) {
        Serve("sensitiveconfig_" + language + ".bytes", WordsFile(words, after));
    }

    // The words are one string with its length in front, so "turnip" becomes the byte 6 and six
    // letters. `after` lies outside that length.
    static std::string WordsFile(std::string_view words, std::string_view after = {}) {
        BinaryWriter writer;
        writer.WriteString(words);
        return std::string(AsText(writer.Data())) + std::string(after);
    }

    // The path is fixed to version 1.0, so a start as another version finds nothing that was
    // served here.
    void Serve(const std::string& file, std::string_view body) { server.Reply("/1.0/" + file, std::string(body)); }

    void Serve(const std::string& file, ServerReply reply) {
        server.Route("/1.0/" + file, [reply](const ReceivedRequest&) { return reply; });
    }

    // Counts since the test began, not since the last start.
    long RequestsFor(const std::string& file) const {
        return std::ranges::count(server.Requests(), "/1.0/" + file, &ReceivedRequest::path);
    }

    std::string CachePath(const std::string& file) const { return JoinPath(dataFolder.Path(), "1.0/" + file); }

    LoopbackServer server;
};

TEST_F(RemoteRefresh, AChangedTableAppliesAndSurvivesAStartWithoutTheServer) {
    // Nothing is served yet, so this is the bundled value. The check above 0 rules out the 0 that
    // a missing row would give.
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
    // The cache belongs to one game version: 2.0 does not see the 777 stored under 1.0 and starts
    // from its bundled table.
    EXPECT_EQ(TunedValueAfterStart(false, "2.0"), bundled);
}

TEST_F(RemoteRefresh, AGarbledFileChangesNothing) {
    const int bundled = TunedValueAfterStart(false);
    Serve("globalconfig.bytes", "<html>Please sign in</html>");
    EXPECT_EQ(TunedValueAfterStart(true), bundled);
    EXPECT_FALSE(FileExists(CachePath("globalconfig.bytes")));

    ServeTunedValue(777);
    Start(true);
    // An empty body with a good status is refused as well, and must not wipe the stored copy.
    Serve("globalconfig.bytes", "");
    EXPECT_EQ(TunedValueAfterStart(true), 777);
    EXPECT_EQ(TunedValueAfterStart(false), 777);

    // A damaged cache file falls back to the bundled table, not to an empty one.
    ASSERT_TRUE(WriteFile(CachePath("globalconfig.bytes"), AsBytes("rotten")));
    EXPECT_EQ(TunedValueAfterStart(false), bundled);
}

TEST_F(RemoteRefresh, WordsAreFetchedOncePerVersionAndLanguage) {
    Serve("sens_version.txt", "first");
    ServeWords("en", "turnip");
    ServeWords("zh", "萝卜");
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));

    // The list changes but its version text does not, so the stored words stay in use and no
    // second request goes out.
    ServeWords("en", "parsnip");
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));
    EXPECT_EQ(RequestsFor("sensitiveconfig_en.bytes"), 1);

    // Versions are compared exactly, so a change of case alone counts as a new one.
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
    // The version "second" must not be kept after this failure. Otherwise later starts would take
    // the old list for current and never ask for the new one.
    server.Reply("/1.0/sensitiveconfig_en.bytes", "", 503);
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));
    // The first byte claims 127 bytes and only 9 follow. The literal is split because the "c" of
    // "cut" would otherwise be read as part of the hex escape.
    Serve("sensitiveconfig_en.bytes",
          "\x7F"
          "cut short");
    EXPECT_TRUE(IsSensitiveAfterStart("turnip"));
    Serve("sensitiveconfig_en.bytes", ServerReply{200, NOTICE, {{"Content-Type", "text/html"}}});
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
    // English takes the new version first. If that marked the version as done for both languages,
    // the Chinese start below would keep its old list.
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    settings.locale = "zh_CN";
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    // Starting again in the same language, and then going back to English, must not fetch
    // anything: each list is requested once per version, which makes 2 for each.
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
    // This version text belongs to no language. It equals the one served below, yet it must not
    // count as proof that the English list is current, so the list is fetched one time and then
    // left alone.
    ASSERT_TRUE(WriteFile(CachePath("sens_version.txt"), AsBytes("first")));
    EXPECT_TRUE(Start(false).SensitiveConfig().HasSensitiveWords("turnip"));

    Serve("sens_version.txt", "first");
    ServeWords("en", "parsnip");
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    EXPECT_TRUE(IsSensitiveAfterStart("parsnip"));
    EXPECT_EQ(RequestsFor("sensitiveconfig_en.bytes"), 1);
}

TEST_F(RemoteRefresh, BytesAfterTheWordsAreIgnored) {
    // The tail may be longer than the words themselves: "echo" is followed by 16 blanks, and the
    // last list of 24 characters by 25 more. The zero bytes need a sized string, since a literal
    // would end at the first of them.
    const std::pair<std::string, std::string> cases[] = {{"alpha", "\n"},
                                                         {"bravo", "\r\n"},
                                                         {"charlie", std::string(3, '\0')},
                                                         {"delta", "\x7F<junk>"},
                                                         {"echo", std::string(16, ' ')},
                                                         {"foxtrot,golf,hotel,india", std::string(25, '#')}};
    for (const auto& [word, after] : cases) {
        SCOPED_TRACE(word);
        // The word doubles as the version text, so every round brings a new version and one
        // request.
        Serve("sens_version.txt", word);
        ServeWords("en", word, after);
        EXPECT_TRUE(IsSensitiveAfterStart(word.c_str()));
        // Without the server the same bytes come from the cache, so the tail must not disturb that
        // reading either.
        EXPECT_TRUE(Start(false).SensitiveConfig().HasSensitiveWords(word));
    }
    EXPECT_EQ(RequestsFor("sensitiveconfig_en.bytes"), std::ssize(cases));
}

// A list whose words could mostly be in a name is taken whole, and its version is kept. The odd word stays as it is
// written, so that it never matches.
TEST_F(RemoteRefresh, AListIsTakenWholeWithAFewWordsThatNoNameCanHold) {
    // Each with a name that holds its odd word as far as a name can.
    std::vector<std::pair<std::string, std::string>> lists = {
        {"turnip,salsify,Scorzonera", "Scorzonera"},
        {"turnip,mangel wurzel,salsify", "mangel wurzel"},
        {"turnip,swede,Big Bad,salsify,&", "Big Bad & co"},
        {"turnip,salsify,scorzonerahispanica", "scorzonerahi"},
    };
    // Whose length reads as the start of a page: a blank, a quote, "<", "[" or "{".
    for (const size_t length : {32, 34, 60, 91, 123}) {
        const std::string_view start = "turnip,salsify,";
        // `start` has 15 characters, so a length of 32 leaves 17 for the last word. That is longer
        // than the twelve letters the name can hold, so the word never matches.
        lists.emplace_back(std::string(start) + std::string(length - start.size(), 'x'), std::string(12, 'x'));
    }
    for (const auto& [list, name] : lists) {
        SCOPED_TRACE(list);
        Serve("sens_version.txt", list);
        ServeWords("en", list);
        // The first start fetches the list, the second has to find its version kept, and the third
        // reads the cache alone. That makes one request for each list.
        for (const bool online : {true, true, false}) {
            const SensitiveConfig& words = Start(online).SensitiveConfig();
            // Case in the name does not matter, but the words are compared as written. That is why
            // a listed word with a capital letter never matches.
            EXPECT_TRUE(words.HasSensitiveWords("Turnip"));
            EXPECT_TRUE(words.HasSensitiveWords("a salsify"));
            EXPECT_FALSE(words.HasSensitiveWords(name));
            // This word is in the bundled list, so its absence shows that the served list replaces
            // the bundled one and is not added to it.
            EXPECT_FALSE(words.HasSensitiveWords("Big Asshole"));
        }
    }
    EXPECT_EQ(RequestsFor("sensitiveconfig_en.bytes"), std::ssize(lists));
}

// An error page is told by its status, its type or a length that does not fit, whatever else its bytes would read as.
TEST_F(RemoteRefresh, AnErrorPageLeavesTheListThatWasThere) {
    BinaryWriter words;
    words.WriteString("parsnip");
    const std::string file(AsText(words.Data()));
    // The first page carries a perfectly good list, so only its status can rule it out. The last
    // one has a good status and type but lacks its final byte: the length says 7 and 6 follow.
    const ServerReply pages[] = {
        {503, file, {{"Content-Type", "application/octet-stream"}}},
        {200, NOTICE, {{"Content-Type", "text/html"}}},
        {200, NOTICE, {{"Content-Type", "Text/HTML; charset=UTF-8"}}},
        {200, NOTICE, {{"Content-Type", "application/xhtml+xml"}}},
        {200, file.substr(0, file.size() - 1), {{"Content-Type", "application/octet-stream"}}},
    };
    Serve("sens_version.txt", "first");
    for (const ServerReply& page : pages) {
        SCOPED_TRACE(page.body);
        Serve("sensitiveconfig_en.bytes", page);
        // No list was ever stored here, so the bundled one has to answer, and the refused reply
        // must not leave a cache file behind.
        const SensitiveConfig& bundled = Start(true).SensitiveConfig();
        EXPECT_TRUE(bundled.HasSensitiveWords("Big Asshole"));
        EXPECT_FALSE(bundled.HasSensitiveWords("parsnip"));
        EXPECT_FALSE(FileExists(CachePath("sensitiveconfig_en.bytes")));
    }
    // The version never changes, but it is not kept after a refused reply, so every start asks
    // again.
    EXPECT_EQ(RequestsFor("sensitiveconfig_en.bytes"), std::ssize(pages));
}

// A table or a word list is never text, whatever its bytes would read as. The version text is, and is still heard.
TEST_F(RemoteRefresh, TextInThePlaceOfATableLeavesTheCachedOne) {
    ServeTunedValue(777);
    Serve("sens_version.txt", ServerReply{200, "first", {{"Content-Type", "text/plain"}}});
    ServeWords("en", "parsnip");
    Start(true);
    const std::optional<Bytes> cachedWords = ReadFile(CachePath("sensitiveconfig_en.bytes"));
    ASSERT_TRUE(cachedWords);

    const auto tuned = MakeRow<GlobalConfigItem>(TUNED_ROW, [](auto& row) { row.intData = 555; });
    // These bytes form a valid table, as the last check of this test shows, so the content type is
    // the only ground for refusing them.
    const std::string table(AsText(TableFile<GlobalConfigItem>({tuned})));
    // A new version is needed for the word list to be requested at all; the table is asked for at
    // every start.
    Serve("sens_version.txt", "second");
    for (const char* type : {"text/plain", "text/plain; charset=utf-8", "Text/CSV", "application/json"}) {
        SCOPED_TRACE(type);
        Serve("globalconfig.bytes", ServerReply{200, table, {{"Content-Type", type}}});
        Serve("sensitiveconfig_en.bytes", ServerReply{200, WordsFile("turnip"), {{"Content-Type", type}}});
        const ConfigManager& tables = Start(true);
        EXPECT_EQ(tables.GlobalConfig().GetIntValue(TUNED_ROW), 777);
        EXPECT_TRUE(tables.SensitiveConfig().HasSensitiveWords("parsnip"));
        EXPECT_FALSE(tables.SensitiveConfig().HasSensitiveWords("turnip"));
        EXPECT_EQ(ReadFile(CachePath("sensitiveconfig_en.bytes")), cachedWords);
    }
    // The same bytes with a binary type are accepted.
    Serve("globalconfig.bytes", ServerReply{200, table, {{"Content-Type", "application/octet-stream"}}});
    EXPECT_EQ(TunedValueAfterStart(true), 555);
}

// Bytes with no type are read, but only a word list takes the place of the one that was kept. A page is none, however
// its first byte reads as a length and its text splits at commas.
TEST_F(RemoteRefresh, BytesThatAreNoWordListLeaveTheCachedOne) {
    Serve("sens_version.txt", "first");
    ServeWords("en", "parsnip");
    Start(true);
    const std::optional<Bytes> cachedWords = ReadFile(CachePath("sensitiveconfig_en.bytes"));
    // The version is kept in a file of its own for each language, and it must stay unchanged along
    // with the list.
    const std::optional<Bytes> keptVersion = ReadFile(CachePath("sensitiveconfig_en_sens_version.txt"));
    ASSERT_TRUE(cachedWords && keptVersion);

    // More than 1000 bytes of page, far more than the 7 bytes of the list it follows in the last
    // reply. Short tails are accepted, so the size of the rest has to count against this one.
    const std::string page = std::string(NOTICE) + std::string(1000, ' ') + NOTICE;
    // Its "{" reads as a length of 123, which leaves a short tail, and "code":404 as a word.
    const std::string error = R"({"code":404,"msg":"not found","data":null,"success":false,"timestamp":1735480000000,)"
                              R"("path":"/1.0/sensitiveconfig_en.bytes","trace":"a1b2c3d4e5f6"})";
    // The same, with no blank in it.
    const std::string compactError =
        R"({"code":403,"error":"forbidden","message":"access_denied",)"
        R"("request_id":"0f8c2a1e-5b7d-4c3e-9a61-2d4f8b7e6c10","timestamp":1735480000000})";
    // Each of these splits into words that a name could hold.
    const std::string jsonList = R"(["error","forbidden","denied","403","retry","later","code","access","sign","in",)"
                                 R"("again","now","ok"])";
    const std::string markupList =
        "<html><body>403,forbidden,access,denied,retry,later,sign,in,again,please</body></html>";
    // With no content type there is nothing to refuse the reply by except its bytes.
    const auto untyped = [](std::string body) { return ServerReply{200, std::move(body), {}}; };
    const auto bytes = [](std::string body) {
        return ServerReply{200, std::move(body), {{"Content-Type", "application/octet-stream"}}};
    };
    // Words that can match have to outnumber those that cannot: "turnip,Big Bad" is one of each
    // and is refused, while three out of five were enough in the test above. In the case that is
    // not UTF-8, 0xC3 calls for a second byte that 0x28 cannot be, and 0xFF never occurs in UTF-8.
    const std::pair<const char*, ServerReply> replies[] = {
        {"a notice whose start reads as a length", untyped(NOTICE)},
        {"a short error in JSON", untyped(error)},
        {"a compact error in JSON", untyped(compactError)},
        {"a compact error in JSON sent as bytes", bytes(compactError)},
        {"a compact list in JSON", untyped(jsonList)},
        // Its quote reads as a length of 34, which leaves words that a name could hold and a short tail.
        {"a text in JSON", untyped(R"("forbidden,denied,expired,retry,later,please")")},
        {"a page of HTML with no blank",
         untyped("<html><head><title>403</title></head><body><h1>denied</h1></body></html>")},
        {"a page of HTML that splits into words", bytes(markupList)},
        {"no words", untyped(WordsFile(""))},
        {"words that cannot match", untyped(WordsFile(",Turnip, ,big bad,&"))},
        {"as many words that cannot match as can", untyped(WordsFile("turnip,Big Bad"))},
        {"words of characters that a name drops", untyped(WordsFile("turnip,\x01\x02,\x7F"))},
        {"words that are not UTF-8", untyped(WordsFile("turnip,\xC3\x28,\xFF"))},
        {"a list that is a small part of the reply", untyped(WordsFile("turnip") + page)},
    };
    Serve("sens_version.txt", "second");
    for (const auto& [what, reply] : replies) {
        SCOPED_TRACE(what);
        // Each reply meets the list that was kept, whatever the one before it did.
        ASSERT_TRUE(WriteFile(CachePath("sensitiveconfig_en.bytes"), *cachedWords));
        // Both files are restored together, so that a reply wrongly accepted in one round cannot
        // make the next one skip its request.
        ASSERT_TRUE(WriteFile(CachePath("sensitiveconfig_en_sens_version.txt"), *keptVersion));
        Serve("sensitiveconfig_en.bytes", reply);
        const SensitiveConfig& words = Start(true).SensitiveConfig();
        EXPECT_TRUE(words.HasSensitiveWords("parsnip"));
        // Several replies do hold "turnip", so this also catches a list that was taken in part.
        EXPECT_FALSE(words.HasSensitiveWords("turnip"));
        EXPECT_EQ(ReadFile(CachePath("sensitiveconfig_en.bytes")), cachedWords);
        EXPECT_EQ(ReadFile(CachePath("sensitiveconfig_en_sens_version.txt")), keptVersion);
    }
    // One request comes from the first start. Each reply adds one more, because "second" is never
    // kept as the version.
    EXPECT_EQ(RequestsFor("sensitiveconfig_en.bytes"), 1 + std::ssize(replies));
}

}  // namespace

}  // namespace test
