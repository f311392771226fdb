/*
 * Checks downloads and posts of the WebRequestManager against a small server on the same machine.
 * A test prepares a reply, sends a request, lets Settle wait for the network and then compares
 * what the callbacks have collected. Since each callback adds an entry, the comparisons also prove
 * that a request is answered exactly once. Timeouts are measured in game time with RunFor, without
 * waiting for the network to finish.
 */
#include "framework/web_request_manager.h"

#include "engine/net/network.h"
#include "engine/scene/time.h"
#include "support/fakes/loopback_server.h"
#include "support/fixtures/engine_test.h"

namespace framework {
namespace {

using namespace engine;
using test::LoopbackServer;

class WebRequests : public test::EngineTest {
protected:
    struct Download {
        bool success;
        Bytes data;
        std::string content;

        bool operator==(const Download&) const = default;
    };

    // A failure comes with neither bytes nor text, whatever the server has sent.
    inline static const std::vector<Download> ONE_FAILURE{{false, {}, ""}};

    // Without `file`, a reply of any type is wanted.
    void Request(const std::string& url, std::optional<FileKind> file = {}) {
        // Results of an earlier request are dropped, so tests can compare the whole list after
        // each one.
        downloads.clear();
        auto keep = [this](bool success, const Bytes& data, const std::string& content) {
            downloads.push_back({success, data, content});
        };
        file ? manager->RequestFile(url, *file, keep) : manager->Request(url, keep);
    }

    // An idle network doesn't mean that the callbacks have run; the ticks give the manager time to
    // hand out the results.
    void Settle() {
        EXPECT_TRUE(WaitUntil([] { return !Use<Network>().IsBusy(); }));
        Tick(3);
    }

    LoopbackServer server;
    Handle<WebRequestManager> manager = &Node::Create("managers").Add<WebRequestManager>();
    std::vector<Download> downloads;
};

TEST_F(WebRequests, AGetDeliversBytesAndTextOnce) {
    // The length is given because the text would otherwise end at its zero byte.
    const std::string body("a\0b", 3);
    server.Reply("/table", body);
    Request(server.Url("/table"));
    Settle();
    EXPECT_EQ(downloads, (std::vector<Download>{{true, {'a', 0, 'b'}, body}}));
}

TEST_F(WebRequests, AnErrorStatusOrAnUntrustedServerFailsOnceWithoutData) {
    server.Reply("/", "not here", 404);
    // The certificate is signed by the server itself, so the connection is refused and "forged"
    // must not reach the callback.
    LoopbackServer untrusted(LoopbackServer::Security::SelfSigned);
    untrusted.Reply("/", "forged");

    for (const std::string& url : {server.Url("/"), untrusted.Url("/")}) {
        log.Clear();
        Request(url);
        Settle();
        EXPECT_EQ(downloads, ONE_FAILURE) << url;
        EXPECT_TRUE(log.Contains("request error "));
    }
}

// A file is never a web page, and a binary one never text. Other replies may come as a page: a small server sends its
// JSON as "text/html" too.
TEST_F(WebRequests, AReplyOfAWrongTypeFailsOnceInThePlaceOfAFile) {
    // The same page is sent with each type, so only the declared type can decide the outcome, not
    // the content.
    const std::string body = "<html>Please sign in</html>";
    const struct {
        const char* type;
        bool deliversText;
        bool deliversBinary;
    } types[] = {{"text/html", false, false},
                 {"Text/HTML; charset=UTF-8", false, false},
                 {"application/xhtml+xml", false, false},
                 {"text/plain; charset=utf-8", true, false},
                 {"text/csv", true, false},
                 {"application/json", true, false},
                 {"application/problem+json", true, false},
                 {"application/xml", true, false},
                 {"application/octet-stream", true, true},
                 {"", true, true}};
    const std::vector<Download> delivered{{true, {body.begin(), body.end()}, body}};
    for (const auto& [type, deliversText, deliversBinary] : types) {
        SCOPED_TRACE(type);
        test::ServerReply page{200, body, {}};
        // The empty type stands for a reply without the header. It is accepted for both kinds,
        // since nothing speaks against it.
        if (*type) page.headers["Content-Type"] = type;
        server.Route("/", [page](const test::ReceivedRequest&) { return page; });
        const std::pair<FileKind, bool> kinds[] = {{FileKind::Text, deliversText}, {FileKind::Binary, deliversBinary}};
        for (const auto& [kind, delivers] : kinds) {
            log.Clear();
            Request(server.Url("/"), kind);
            Settle();
            EXPECT_EQ(downloads, delivers ? delivered : ONE_FAILURE);
            EXPECT_EQ(log.Contains("request error "), !delivers);
        }

        // Without a wanted kind, each of these types is delivered.
        Request(server.Url("/"));
        Settle();
        EXPECT_EQ(downloads, delivered);
    }
}

TEST_F(WebRequests, AnEmptyAddressFailsInsideTheCall) {
    Request("");
    // No Settle comes before this: the callback has already run when Request returns, and no
    // connection was opened.
    EXPECT_EQ(downloads, ONE_FAILURE);
    bool handedBack = false;
    manager->Post("", StringDictionary(), [&](const StringDictionary&) { handedBack = true; });
    EXPECT_TRUE(handedBack);
    EXPECT_EQ(Use<Network>().ConnectionCount(), 0);
}

TEST_F(WebRequests, ASilentServerTimesOutAfterThirtySecondsOfGameTime) {
    server.Hang("/");
    Request(server.Url("/"));
    RunFor(29.5f);
    Time::SetScale(0);
    // These five seconds would pass the limit of thirty if the pause counted. With it left out,
    // the last second leads from 29.5 to 30.5.
    RunFor(5);
    EXPECT_TRUE(downloads.empty());

    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(downloads, ONE_FAILURE);
    EXPECT_TRUE(log.Contains("request time out"));
}

TEST_F(WebRequests, RequestsEndWithTheManager) {
    server.Hang("/");
    Request(server.Url("/"));
    // Takes the request along: the network is idle two ticks later, and no callback comes even
    // after the timeout would have struck.
    manager->Destroy();
    Tick(2);
    EXPECT_FALSE(Use<Network>().IsBusy());
    RunFor(31);
    EXPECT_TRUE(downloads.empty());
}

TEST_F(WebRequests, PostsAreCompactJsonInTheOrderGiven) {
    server.Reply("/log", "thanks");
    const std::string url = server.Url("/log");
    // "sign" stands before "data", which a sorted map would turn round. The value is JSON itself,
    // so its quotes must be escaped, while the slash and the letter beyond ASCII stay as they are.
    const StringDictionary record{{"sign", "1"}, {"data", R"({"名":"a/b"})"}};
    std::vector<bool> results;

    manager->Post(url, record, [](const StringDictionary&) { ADD_FAILURE() << "reported as failed"; });
    Settle();
    manager->Post(url, StringDictionary());
    Settle();
    manager->Post(url, {StringDictionary{{"a", "1"}}, {}}, [&](bool success) { results.push_back(success); });
    Settle();
    // An empty body is not sent at all, which leaves four requests from these five calls.
    manager->PostWebRequest(url, "");
    manager->PostWebRequest(url, "[1]");
    Settle();

    std::vector<std::string> bodies;
    for (auto& request : server.Requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.headers["content-type"], "application/json");
        bodies.push_back(request.body);
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{R"({"sign":"1","data":"{\"名\":\"a/b\"}"})", "{}", R"([{"a":"1"},{}])",
                                                "[1]"}));
    EXPECT_EQ(results, std::vector{true});

    // A reply of one mebibyte must not fill the log.
    server.Reply("/log", std::string(1 << 20, 'x'));
    manager->Post(url, {record}, [](bool) {});
    Settle();
    const std::vector<std::string> lines = log.LinesStartingWith("send succeed");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "send succeedthanks");
    // The line starts with the excerpt at its full length. What follows it must be shorter than
    // the excerpt itself.
    EXPECT_EQ(lines[1].find("send succeed" + std::string(LOG_EXCERPT_CHARACTERS, 'x')), 0u);
    EXPECT_LT(lines[1].size(), 2 * LOG_EXCERPT_CHARACTERS);
}

TEST_F(WebRequests, AFailedPostIsReportedAndNotRetried) {
    const StringDictionary record{{"id", "7"}};
    std::vector<StringDictionary> handedBack;
    std::vector<bool> results;

    // The server has no reply for this address and answers 404. A single record is handed back to
    // the caller, while a list of records reports only false.
    manager->Post(server.Url("/"), record, [&](const StringDictionary& data) { handedBack.push_back(data); });
    manager->Post(server.Url("/"), record);
    manager->Post(server.Url("/"), std::vector(1, record), [&](bool success) { results.push_back(success); });
    Settle();

    EXPECT_EQ(handedBack, std::vector(1, record));
    EXPECT_EQ(results, std::vector{false});
    EXPECT_TRUE(log.Contains("send error HTTP 404"));
    // Three posts make three requests, so none was sent again.
    EXPECT_EQ(server.Requests().size(), 3u);
}

}  // namespace
}  // namespace framework
