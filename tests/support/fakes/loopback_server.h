#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace test {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string version;                         // "HTTP/1.1"
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct ServerReply {
    int status = 200;
    std::string body;
    // Without a "Content-Type" here the body has no type.
    std::map<std::string, std::string> headers;
};

// An HTTP server on a free port of 127.0.0.1 that records what it is sent. A path without a route gets 404.
class LoopbackServer {
public:
    // A self-signed server is refused until the client is given its CertificatePem().
    enum class Security { Plain, SelfSigned };
    // Runs on a thread of the server.
    using Handler = std::function<ServerReply(const ReceivedRequest&)>;

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    // A route serves every method, and may be replaced at any time.
    void Route(const std::string& path, Handler handler);
    void Reply(const std::string& path, std::string body, int status = 200);
    // Takes requests and does not answer them for as long as the server lives.
    void Hang(const std::string& path);

    std::string Url(const std::string& path = "") const;
    // Made out to 127.0.0.1.
    const std::string& CertificatePem() const;

    std::vector<ReceivedRequest> Requests() const;
    // Blocks until `count` requests have come in altogether, or ten seconds have passed.
    std::vector<ReceivedRequest> WaitForRequests(size_t count) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

// Answers datagrams on a free UDP port of 127.0.0.1.
class LoopbackUdpServer {
public:
    // Runs on the server's thread. Nothing means no answer.
    using Handler = std::function<std::optional<engine::Bytes>(engine::ByteView datagram)>;

    static constexpr const char* HOST = "127.0.0.1";

    explicit LoopbackUdpServer(Handler handler);
    ~LoopbackUdpServer();

    uint16_t Port() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace test
