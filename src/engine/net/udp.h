#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

#include "engine/base/bytes.h"

namespace engine {

// One datagram to the first IPv4 address of a host, and one back.
struct UdpRequest {
    std::string host;
    uint16_t port = 0;
    Bytes datagram;
    // By the real clock, the name lookup included.
    float timeoutSeconds = 3;
    // Lets another thread end the wait, as a std::jthread does when it is destroyed.
    std::stop_token stop;
};

struct UdpResponse {
    Bytes datagram;
    // For the log; empty after a success.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

}  // namespace engine
