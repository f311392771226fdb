#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/scene/engine.h"

namespace engine {

class HttpTransfer;
class HttpWorker;
struct UdpRequest;
struct UdpResponse;

// The game's only way to other machines. A request whose address is empty or unusable fails at once and touches
// nothing, not even a name server. Requests that are still under way when the engine stops are dropped.
class Network : public Service {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;

    Network();
    ~Network() override;

    // Runs the request on a thread of the service. `onResponse` follows at the start of a later tick, also for a call
    // that has failed at once.
    std::shared_ptr<HttpCall> Send(const HttpRequest& request, OnResponse onResponse = {});

    // These two hold up the calling thread, which may be any that ends before the engine does.
    HttpResponse SendAndWait(const HttpRequest& request);
    UdpResponse ExchangeUdp(const UdpRequest& request);

    // Whether the machine has a live connection to any network. It says nothing about a particular server.
    bool IsReachable() const;
    // Fixes that answer, so that a test or a replay does not depend on the machine.
    void SetReachable(bool reachable) { _reachable = reachable; }

    // Trusts only these certificates, in place of the system's. For a test's own server.
    void SetTrustedCertificates(std::string pem) { _trustedCertificates = std::move(pem); }

    // How many requests and exchanges have gone to the network in this run, whatever came of them.
    int ConnectionCount() const { return _connectionCount; }
    // Whether a call of Send has yet to be delivered.
    bool IsBusy() const { return !_pending.empty(); }
    // Whether every call of Send has its answer or its failure, delivered or not.
    bool IsSettled() const;

private:
    struct Pending {
        std::shared_ptr<HttpCall> call;
        std::shared_ptr<HttpTransfer> transfer;
        OnResponse onResponse;
    };

    void Step(Phase phase) override;

    std::vector<Pending> _pending;
    std::unique_ptr<HttpWorker> _worker;
    std::atomic<int> _connectionCount = 0;
    std::optional<bool> _reachable;
    std::string _trustedCertificates;
};

}  // namespace engine
