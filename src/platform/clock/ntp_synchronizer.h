#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "engine/base/bytes.h"
#include "engine/base/objects/bind.h"
#include "framework/date_time.h"

namespace engine {
class Network;
struct UdpRequest;
}  // namespace engine

namespace sdk {

enum class NTPSynchronizerState { None, Working, NetNotReachable, Succeed, Failed };

// Asks an SNTP server for the time, once for each call and for three seconds at most. Call it on the main thread.
class NTPSynchronizer {
public:
    static constexpr size_t PACKET_SIZE = 48;

    // The server's host name, from the settings.
    static std::string S_TimeServerUrl();

    static constexpr uint32_t SwapEndian(uint32_t x) {
        return x << 24 | (x & 0xFF00) << 8 | (x >> 8 & 0xFF00) | x >> 24;
    }

    ~NTPSynchronizer() { UnInit(); }

    // Holds up the caller.
    void DoWork(const std::function<void(bool ok, framework::DateTime utc)>& endCallback);
    // The outcome shows in CurState. The callback runs on the worker, or at once if none is started.
    void DoWorkWithThread(engine::Action endCallback = {});
    // Breaks off the worker's exchange.
    void UnInit() { _workThread = {}; }

    std::atomic<NTPSynchronizerState> CurState = NTPSynchronizerState::None;
    // The last answer. The worker owns it while CurState is Working.
    framework::DateTime RspUTCDT;

private:
    engine::UdpRequest MakeRequest();
    void WorkSession(engine::Network& network, const engine::UdpRequest& request);
    bool Exchange(engine::Network& network, const engine::UdpRequest& request);

    engine::Bytes _ntpData = engine::Bytes(PACKET_SIZE);
    engine::Action _endHandler;
    std::jthread _workThread;
};

}  // namespace sdk
