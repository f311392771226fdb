/*
 * Runs two servers for tests, one for HTTP and one for UDP, each on a thread that its constructor
 * starts and its destructor joins. HTTP requests go through State::Serve, which records the
 * request, copies its route's handler and runs that copy with the mutex free. Routes, requests and
 * the stopping flag are shared between threads under that mutex, and `changed` wakes both a test
 * that waits for requests and a route that hangs. The UDP thread takes no lock: it polls its
 * socket, hands over what arrives and checks for a stop request in between.
 */
#include "support/fakes/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/strings.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr const char* HOST = LoopbackUdpServer::HOST;

// The TLS context of the server takes references of its own to the key and the certificate, so
// this object need not outlive the server's construction.
class SelfSignedCertificate {
public:
    SelfSignedCertificate() {
        constexpr long VALID_SECONDS = 24 * 60 * 60;
        X509* certificate = Certificate();
        X509_set_version(certificate, X509_VERSION_3);
        // Valid from 86400 seconds before now to 86400 seconds after, so that a small difference
        // between clocks cannot make it invalid.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -VALID_SECONDS);
        X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_SECONDS);
        X509_set_pubkey(certificate, Key());

        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, engine::AsBytes("loopback").data(), -1, -1, 0);
        // An issuer equal to the subject is what makes the certificate self-signed.
        X509_set_issuer_name(certificate, name);
        // A client that connects by address compares it with the alternative names and not with
        // the CN, so the address must stand here.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, address, -1);
        X509_EXTENSION_free(address);
        // The signature covers the fields set above, so it has to come last.
        X509_sign(certificate, Key(), EVP_sha256());
    }

    X509* Certificate() const { return _certificate.get(); }
    EVP_PKEY* Key() const { return _key.get(); }

    std::string Pem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(memory.get(), Certificate());
        char* text = nullptr;
        const long size = BIO_get_mem_data(memory.get(), &text);
        // The text points into the BIO's buffer and has no terminator, so it is copied by its size
        // before the BIO is freed.
        return {text, static_cast<size_t>(size)};
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> _certificate{X509_new(), X509_free};
};

// The library never reads the body of a GET, and one of our services sends one. So any request with a body is passed
// off as a POST, and its real method travels in this header.
constexpr const char* REAL_METHOD = "x-loopback-method";

httplib::Server::HandlerResponse RouteAsPost(const httplib::Request& constant, httplib::Response&) {
    auto& request = const_cast<httplib::Request&>(constant);
    // Saved before the method is overwritten: a GET with a Content-Length goes to the POST route,
    // and Describe still reports "GET".
    request.set_header(REAL_METHOD, request.method);
    if (request.has_header("Content-Length")) request.method = "POST";
    return httplib::Server::HandlerResponse::Unhandled;
}

ReceivedRequest Describe(const httplib::Request& request) {
    ReceivedRequest received{request.get_header_value(REAL_METHOD), request.path, request.version, {}, request.body};
    // Of headers that repeat a name, the last one stays.
    for (const auto& [name, value] : request.headers) received.headers[engine::ToLower(name)] = value;
    return received;
}

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        const ReceivedRequest received = Describe(request);
        std::unique_lock lock(mutex);
        // A path without a route yields an empty handler, which becomes the 404 below. The handler
        // is a copy, so Route may replace the original while this one runs.
        const Handler handler = routes[received.path];
        // Recorded before the handler runs, so WaitForRequests also counts requests that hang or
        // have no answer yet.
        requests.push_back(received);
        changed.notify_all();
        // A handler may take the mutex itself, as that of Hang does, and would deadlock if it were
        // still held. A slow one would also block the other requests.
        lock.unlock();

        const ServerReply reply = handler ? handler(received) : ServerReply{.status = 404};
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        // Else the library would call the body "text/plain". A type of nothing is none.
        if (!response.has_header("Content-Type")) response.set_header("Content-Type", "");
    }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::string root;
    std::string certificatePem;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Handler> routes;
    std::vector<ReceivedRequest> requests;
    bool stopping = false;
};

LoopbackServer::LoopbackServer(Security security) : _state(std::make_unique<State>()) {
    if (security == Security::SelfSigned) {
        const SelfSignedCertificate certificate;
        _state->server = std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key());
        _state->certificatePem = certificate.Pem();
    } else {
        _state->server = std::make_unique<httplib::Server>();
    }

    httplib::Server& server = *_state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, _state.get());
    server.Get(".*", serve).Post(".*", serve).set_pre_routing_handler(RouteAsPost);
    // An idle connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);

    const int port = server.bind_to_any_port(HOST);
    if (port < 0) throw std::runtime_error("cannot listen on the loopback address");
    _state->root = (security == Security::Plain ? "http://" : "https://") + (HOST + (":" + std::to_string(port)));
    // The thread refers to the server inside the heap-allocated State, so it must be joined before
    // State goes. The wait below matters too, because stop() does nothing to a server that is not
    // running yet, and the join would then never return.
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    {
        // Changed under the mutex, so that a hanging route cannot miss it between checking the
        // flag and going to sleep.
        const std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->changed.notify_all();
    _state->server->stop();
    // The listening thread ends only when its workers have finished, so the hanging routes had to
    // be released first.
    _state->thread.join();
}

void LoopbackServer::Route(const std::string& path, Handler handler) {
    const std::lock_guard lock(_state->mutex);
    _state->routes[path] = std::move(handler);
}

void LoopbackServer::Reply(const std::string& path, std::string body, int status) {
    Route(path, [reply = ServerReply{status, std::move(body)}](const ReceivedRequest&) { return reply; });
}

void LoopbackServer::Hang(const std::string& path) {
    Route(path, [state = _state.get()](const ReceivedRequest&) {
        std::unique_lock lock(state->mutex);
        state->changed.wait(lock, [state] { return state->stopping; });
        return ServerReply{.status = 503};
    });
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _state->root + path;
}

const std::string& LoopbackServer::CertificatePem() const {
    return _state->certificatePem;
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    // A count of zero is met at once, so this does not wait.
    return WaitForRequests(0);
}

std::vector<ReceivedRequest> LoopbackServer::WaitForRequests(size_t count) const {
    std::unique_lock lock(_state->mutex);
    // A timeout is no error: the caller gets what has arrived, perhaps fewer than `count`.
    _state->changed.wait_for(lock, 10s, [&] { return _state->requests.size() >= count; });
    return _state->requests;
}

struct LoopbackUdpServer::State {
    void Serve(const std::stop_token& stop, const Handler& handler) const {
        constexpr int POLL_MILLISECONDS = 10;
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = descriptor, .events = POLLIN};
            // The short timeout lets the loop notice a stop request within about ten milliseconds
            // while nothing arrives.
            if (poll(&waiting, 1, POLL_MILLISECONDS) <= 0) continue;

            uint8_t datagram[2048];
            sockaddr sender{};
            socklen_t senderSize = sizeof sender;
            const ssize_t size = recvfrom(descriptor, datagram, sizeof datagram, 0, &sender, &senderSize);
            if (size < 0) continue;
            // The handler sees a view of the local buffer, valid only during the call. A datagram
            // over 2048 bytes arrives cut to that size.
            if (const auto reply = handler({datagram, static_cast<size_t>(size)})) {
                sendto(descriptor, reply->data(), reply->size(), 0, &sender, senderSize);
            }
        }
    }

    int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    // The port is left at zero, so bind picks a free one and getsockname writes it back here for
    // Port to read.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread thread;
};

LoopbackUdpServer::LoopbackUdpServer(Handler handler) : _state(std::make_unique<State>()) {
    auto* address = reinterpret_cast<sockaddr*>(&_state->address);
    socklen_t size = sizeof _state->address;
    if (bind(_state->descriptor, address, size) != 0 || getsockname(_state->descriptor, address, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    _state->thread = std::jthread(
        [state = _state.get(), handler = std::move(handler)](std::stop_token stop) { state->Serve(stop, handler); });
}

LoopbackUdpServer::~LoopbackUdpServer() {
    // Replacing the thread requests its stop and joins it. Only then may the descriptor be closed,
    // since the loop still uses it.
    _state->thread = {};
    close(_state->descriptor);
}

uint16_t LoopbackUdpServer::Port() const {
    return ntohs(_state->address.sin_port);
}

}  // namespace test
