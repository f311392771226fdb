#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <system_error>
#include <thread>

#include "engine/net/network.h"
#include "engine/net/udp.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// How long a wait goes on before it looks at the clock and the stop token again.
constexpr std::chrono::milliseconds WAIT_SLICE = 20ms;
constexpr size_t MAX_DATAGRAM_SIZE = 65535;

class Deadline {
public:
    explicit Deadline(const UdpRequest& request) : _limit(request.timeoutSeconds), _stop(request.stop) {}

    void Check() const {
        if (_stop.stop_requested()) throw std::runtime_error("cancelled");
        if (std::chrono::steady_clock::now() - _start >= _limit) throw std::runtime_error("timed out");
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::chrono::duration<float> _limit;
    std::stop_token _stop;
};

template <class Result>
Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

std::optional<sockaddr_in> LookUpNow(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    const sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    return address;
}

// The system's lookup takes no time limit and cannot be interrupted. So it gets a thread of its own, which shares
// nothing with the game and is left to finish alone when it takes too long.
sockaddr_in LookUp(const std::string& host, const Deadline& deadline) {
    std::packaged_task task(LookUpNow);
    auto result = task.get_future();
    std::thread(std::move(task), host).detach();
    while (result.wait_for(WAIT_SLICE) != std::future_status::ready) deadline.Check();

    if (const auto address = result.get()) return *address;
    throw std::runtime_error("cannot resolve the host name");
}

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket() { close(_descriptor); }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Connecting makes the system drop datagrams from any other sender.
    void Send(const sockaddr_in& address, ByteView datagram) {
        Checked(connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address));
        Checked(send(_descriptor, datagram.data(), datagram.size(), 0));
    }

    Bytes Receive(const Deadline& deadline) {
        pollfd waiting{.fd = _descriptor, .events = POLLIN};
        while (poll(&waiting, 1, WAIT_SLICE.count()) <= 0) deadline.Check();
        Bytes datagram(MAX_DATAGRAM_SIZE);
        datagram.resize(Checked(recv(_descriptor, datagram.data(), datagram.size(), MSG_DONTWAIT)));
        return datagram;
    }

private:
    int _descriptor = Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
};

}  // namespace

UdpResponse Network::ExchangeUdp(const UdpRequest& request) {
    if (request.host.empty()) return {.error = "no address"};
    ++_connectionCount;
    try {
        const Deadline deadline(request);
        sockaddr_in address = LookUp(request.host, deadline);
        address.sin_port = htons(request.port);
        UdpSocket socket;
        socket.Send(address, request.datagram);
        return {.datagram = socket.Receive(deadline)};
    } catch (const std::runtime_error& error) {
        return {.error = error.what()};
    }
}

}  // namespace engine
