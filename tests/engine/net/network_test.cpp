/*
 * Runs the network against servers on the local machine: plain and encrypted HTTP and UDP.
 * Requests go out either through Send, whose answer is handed over during a tick, or through
 * SendAndWait, which blocks the caller. The fixture's server plays the near end, and tests add
 * others where a request must not go, or must be trusted first. What a server saw and how many
 * connections were opened show that a refusal came before anything was sent.
 */
#include "engine/net/network.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/strings.h"
#include "engine/net/udp.h"
#include "support/fakes/loopback_server.h"
#include "support/fixtures/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Outcome = HttpResponse::Outcome;
using test::LoopbackServer;
using test::LoopbackUdpServer;

class NetworkTest : public test::EngineTest {
protected:
    static Network& Net() { return Use<Network>(); }

    // Records a failure if the call does not finish in time, and then still returns whatever
    // response it holds.
    HttpResponse Fetch(const HttpRequest& request) {
        const auto call = Net().Send(request);
        EXPECT_TRUE(WaitUntil([&] { return call->IsDone(); }));
        return call->Response();
    }

    static LoopbackServer::Handler RedirectTo(std::string url, int status = 302) {
        // The handler is called later, so it keeps its own copies of the address and the status.
        return [url, status](const auto&) {
            return test::ServerReply{.status = status, .headers = {{"Location", url}}};
        };
    }

    LoopbackServer server;
};

TEST_F(NetworkTest, SendsMethodHeadersAndBodyAsGiven) {
    // The reply starts with a UTF-8 byte order mark, which Text() leaves out.
    server.Reply("/echo", "\xEF\xBB\xBF好");
    // Built with its length, as the zero byte in the middle would cut it to one character. The GET
    // request carries this body too.
    const std::string body("{\0}", 3);
    const HttpRequest request{.url = server.Url("/echo"), .headers = {{"Content-Type", "a/b"}}, .body = body};
    HttpRequest post = request;
    post.method = HttpMethod::Post;

    EXPECT_EQ(Fetch(request).Text(), "好");
    EXPECT_TRUE(Fetch(post).Succeeded());
    EXPECT_TRUE(Net().SendAndWait({.url = server.Url("/echo"), .useHttp10 = true}).Succeeded());

    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].body, body);
    EXPECT_EQ(seen[1].headers["content-type"], "a/b");
    EXPECT_EQ(seen[2].version, "HTTP/1.0");
    // The count is a total: it still includes the three requests that are done.
    EXPECT_EQ(Net().ConnectionCount(), 3);
}

TEST_F(NetworkTest, AnswersArriveOnlyInATickAndPassASlowRequest) {
    server.Hang("/slow");
    server.Reply("/quick", "ok");
    const auto slow = Net().Send({.url = server.Url("/slow")});
    std::vector<std::thread::id> deliveries;
    const auto quick = Net().Send({.url = server.Url("/quick")},
                                  [&](const auto&) { deliveries.push_back(std::this_thread::get_id()); });

    // Both requests have to be at the server before the pause, so that the quick answer has had
    // time to come in. It must still not show, because no tick has run.
    server.WaitForRequests(2);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(quick->IsDone());

    ASSERT_TRUE(WaitUntil([&] { return quick->IsDone(); }));
    // Further ticks must not deliver the answer again, so exactly one call on the test's own
    // thread is expected.
    Tick(2);
    EXPECT_EQ(deliveries, std::vector{std::this_thread::get_id()});
    EXPECT_FALSE(slow->IsDone());
}

TEST_F(NetworkTest, TellsFailuresApart) {
    server.Reply("/broken", "sorry", 500);
    server.Hang("/slow");
    // 33 MiB is more than a response may hold, and the request then fails as a whole instead of
    // returning a cut body.
    server.Reply("/huge", std::string(33 << 20, 'x'));
    // The temporary server is gone at the end of this line, so nothing listens at its address any
    // more.
    const std::string closed = LoopbackServer().Url();

    const HttpResponse broken = Fetch({.url = server.Url("/broken")});
    EXPECT_EQ(broken.outcome, Outcome::HttpError);
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.Text(), "sorry");
    EXPECT_EQ(Fetch({.url = server.Url("/slow"), .timeoutSeconds = 0.1f}).outcome, Outcome::TimedOut);
    EXPECT_EQ(Fetch({.url = closed}).outcome, Outcome::NetworkError);
    EXPECT_EQ(Fetch({.url = server.Url("/huge")}).outcome, Outcome::NetworkError);
}

// None of these gets as far as a connection: no address, a path or a name alone, a scheme other
// than HTTP, and a header value whose line break would add a header of its own. The call is
// already done when Send returns.
TEST_F(NetworkTest, UnusableRequestsFailAtOnceAndTouchNothing) {
    const HttpRequest requests[] = {
        {.url = ""},
        {.url = "/1.0/table.bytes"},
        {.url = "game-list.json"},
        {.url = "file://" + dataFolder.Path()},
        {.url = ReplaceAll(server.Url(), "http", "ftp")},
        {.url = server.Url(), .headers = {{"Cookie", "a\r\nHost: b"}}},
    };
    size_t failures = 0;
    for (const HttpRequest& request : requests) {
        const auto call = Net().Send(request, [&](const HttpResponse& response) { failures += !response.Succeeded(); });
        EXPECT_TRUE(call->IsDone()) << request.url;
        EXPECT_NE(Net().SendAndWait(request).error, "");
    }
    EXPECT_FALSE(Net().ExchangeUdp({.port = 123}).Succeeded());
    Tick();
    // Compared after a tick, so that a callback run a second time would show in the count.
    EXPECT_EQ(failures, std::size(requests));
    EXPECT_EQ(Net().ConnectionCount(), 0);
}

TEST_F(NetworkTest, TlsNeedsATrustedCertificateForTheRightName) {
    LoopbackServer secure(LoopbackServer::Security::SelfSigned);
    secure.Reply("/", "ok");

    EXPECT_EQ(Fetch({.url = secure.Url("/")}).outcome, Outcome::NetworkError);
    Net().SetTrustedCertificates(secure.CertificatePem());
    // The certificate is trusted by now, but it was not made out to this name.
    EXPECT_EQ(Fetch({.url = ReplaceAll(secure.Url("/"), "127.0.0.1", "localhost")}).outcome, Outcome::NetworkError);
    // Both refusals happen during the handshake, before the request itself is sent.
    EXPECT_TRUE(secure.Requests().empty());
    EXPECT_EQ(Fetch({.url = secure.Url("/")}).Text(), "ok");
}

TEST_F(NetworkTest, RedirectsStayOnTheWebAndKeepTls) {
    LoopbackServer secure(LoopbackServer::Security::SelfSigned);
    LoopbackServer mirror(LoopbackServer::Security::SelfSigned);
    // Certificates in PEM form can simply be put one after another, and each of them is then
    // trusted.
    Net().SetTrustedCertificates(secure.CertificatePem() + mirror.CertificatePem());
    mirror.Reply("/table.bytes", "rows");
    secure.Route("/table.bytes", RedirectTo(mirror.Url("/table.bytes"), 307));
    const std::string file = JoinPath(dataFolder.Path(), "secret");
    // The file really exists, so the redirect to it fails for its scheme and not because nothing
    // is there.
    ASSERT_TRUE(WriteFile(file, AsBytes("secret")));
    server.Reply("/target", "ok");
    server.Route("/moved", RedirectTo("/target"));
    server.Route("/file", RedirectTo("file://" + file));
    server.Route("/loop", RedirectTo("/loop"));
    secure.Route("/plain", RedirectTo(server.Url("/target")));

    EXPECT_EQ(Fetch({.url = server.Url("/moved")}).Text(), "ok");
    EXPECT_EQ(Fetch({.url = secure.Url("/table.bytes")}).Text(), "rows");
    // A file, an endless circle and a step from TLS down to plain HTTP all end as network errors,
    // without the last response being handed out.
    for (const std::string& url : {server.Url("/file"), server.Url("/loop"), secure.Url("/plain")}) {
        EXPECT_EQ(Fetch({.url = url}).outcome, Outcome::NetworkError) << url;
    }
}

// A request with a body follows redirects on its own server only. At a redirect that leads
// elsewhere it stops and returns that redirect as an HTTP error, whatever the status and method. A
// request without a body may go on.
TEST_F(NetworkTest, ABodyIsNotRedirectedToAnotherServer) {
    LoopbackServer other;
    other.Reply("/log", "taken");
    server.Reply("/log", "kept");
    const std::string body = R"({"idname":"Mossbeard","idcard":"110101200001011234"})";
    for (const int status : {301, 302, 303, 307, 308}) {
        server.Route("/away", RedirectTo(other.Url("/log"), status));
        // Leads to /away on the same server first, so the check has to be made at every hop and
        // not just at the first.
        server.Route("/away-later", RedirectTo("/away", status));
        server.Route("/near", RedirectTo("/log", status));
        for (const HttpMethod method : {HttpMethod::Post, HttpMethod::Get}) {
            for (const char* path : {"/away", "/away-later"}) {
                const HttpResponse refused = Fetch({.url = server.Url(path), .method = method, .body = body});
                EXPECT_EQ(refused.outcome, Outcome::HttpError) << status << path;
                EXPECT_EQ(refused.status, status) << path;
            }
            EXPECT_EQ(Net().SendAndWait({.url = server.Url("/away"), .method = method, .body = body}).status, status);
            EXPECT_EQ(Fetch({.url = server.Url("/near"), .method = method, .body = body}).Text(), "kept") << status;
        }
        EXPECT_EQ(Fetch({.url = server.Url("/away")}).Text(), "taken") << status;
    }

    const auto reached = other.Requests();
    // One request for each of the five statuses: the GET without a body at the end of the loop.
    EXPECT_EQ(reached.size(), 5u);
    for (const auto& request : reached) EXPECT_EQ(request.body, "");
}

TEST_F(NetworkTest, LoopbackBypassesTheProxy) {
    LoopbackServer proxy;
    server.Reply("/", "direct");
    // Set for the whole process, so it has to be removed again before other tests run.
    setenv("http_proxy", proxy.Url().c_str(), 1);
    EXPECT_EQ(Net().SendAndWait({.url = server.Url("/")}).Text(), "direct");
    unsetenv("http_proxy");
}

TEST_F(NetworkTest, CancellingAndShuttingDownNeverCallBackOrWait) {
    server.Hang("/slow");
    const auto mustNotRun = [](const HttpResponse&) { ADD_FAILURE() << "called back"; };
    const auto cancelled = Net().Send({.url = server.Url("/slow")}, mustNotRun);
    // Nobody keeps this call, and it is still under way when the engine restarts. Neither that nor
    // the cancelled one may run its callback.
    Net().Send({.url = server.Url("/slow")}, mustNotRun);
    server.WaitForRequests(2);

    cancelled->Cancel();
    Tick(2);
    EXPECT_EQ(cancelled->Response().outcome, Outcome::Cancelled);
    const auto start = std::chrono::steady_clock::now();
    Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(NetworkTest, UdpGetsAnAnswerOrGivesUp) {
    const LoopbackUdpServer reverser([](ByteView datagram) { return Bytes(datagram.rbegin(), datagram.rend()); });
    const LoopbackUdpServer silent([](ByteView) { return std::nullopt; });

    EXPECT_EQ(Net().ExchangeUdp({"localhost", reverser.Port(), {1, 2, 3}, 20}).datagram, (Bytes{3, 2, 1}));
    EXPECT_EQ(Net().ExchangeUdp({"127.0.0.1", silent.Port(), {1}, 0.1f}).error, "timed out");

    UdpResponse stopped;
    // Stop is requested right after the thread starts, so it may come before or during the
    // exchange, with the same result. The temporary thread is joined at the end of the statement,
    // which makes it safe to read the response below. Net() is looked up on the test's thread,
    // when the lambda is created.
    std::jthread([&, &network = Net()](std::stop_token stop) {
        stopped = network.ExchangeUdp({"127.0.0.1", silent.Port(), {1}, 100, stop});
    }).request_stop();
    EXPECT_EQ(stopped.error, "cancelled");
}

}  // namespace
}  // namespace engine
