/*
 * Carries web requests on a worker thread or on the calling thread, and tells whether the machine
 * is on a network. Send puts each call in a pending list next to the transfer that does its work.
 * In the input phase, Step moves a finished response out of the transfer into the call, and only
 * then runs the callback. SendAndWait bypasses that list and shares only the certificates and the
 * connection count with it.
 */
#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <algorithm>

#include "engine/base/log.h"
#include "engine/net/http_transfer.h"
#include "engine/net/http_worker.h"

namespace engine {
namespace {

// Three flags are masked but only two expected, so an interface counts when it is up and running
// and is not the loopback.
bool IsLiveConnection(const ifaddrs& entry) {
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

}  // namespace

Network::Network() = default;
Network::~Network() = default;

std::shared_ptr<HttpCall> Network::Send(const HttpRequest& request, OnResponse onResponse) {
    auto call = std::make_shared<HttpCall>();
    auto transfer = std::make_shared<HttpTransfer>(request, _trustedCertificates);
    // A transfer that is finished as soon as it is built is neither counted nor given to the
    // worker. It is still queued below, so its callback waits for Step like any other.
    if (transfer->IsFinished()) {
        call->Finish(transfer->TakeResponse());
    } else {
        ++_connectionCount;
        if (!_worker) _worker = std::make_unique<HttpWorker>();
        _worker->Start(transfer);
    }
    _pending.push_back({call, std::move(transfer), std::move(onResponse)});
    return call;
}

HttpResponse Network::SendAndWait(const HttpRequest& request) {
    HttpTransfer transfer(request, _trustedCertificates);
    if (!transfer.IsFinished()) {
        ++_connectionCount;
        transfer.Perform();
    }
    return transfer.TakeResponse();
}

bool Network::IsReachable() const {
    if (_reachable) return *_reachable;

    ifaddrs* entries = nullptr;
    // When the system will not say, trying is better than giving up.
    if (getifaddrs(&entries) != 0) return true;
    // The head of the list stays in `entries`, because freeifaddrs needs it after the walk has
    // moved on.
    const ifaddrs* entry = entries;
    while (entry && !IsLiveConnection(*entry)) entry = entry->ifa_next;
    const bool found = entry != nullptr;
    freeifaddrs(entries);
    return found;
}

bool Network::IsSettled() const {
    return std::ranges::all_of(_pending, [](const Pending& pending) { return pending.transfer->IsFinished(); });
}

void Network::Step(Phase phase) {
    if (phase != Phase::Input) return;

    // Callbacks may send and cancel.
    for (Pending& pending : std::exchange(_pending, {})) {
        HttpCall& call = *pending.call;
        if (!call.IsDone() && pending.transfer->IsFinished()) call.Finish(pending.transfer->TakeResponse());

        // Unfinished calls go back into the emptied list in their old order. A request sent from a
        // callback joins the same list and is looked at in the next input phase.
        if (!call.IsDone()) {
            _pending.push_back(std::move(pending));
        } else if (call.Response().outcome == HttpResponse::Outcome::Cancelled) {
            _worker->Abandon(pending.transfer);
        } else if (pending.onResponse) {
            Guarded("web response", [&] { pending.onResponse(call.Response()); });
        }
    }
}

}  // namespace engine
