#include "platform/clock/ntp_synchronizer.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/net/udp.h"
#include "platform/clock/ntp_util.h"
#include "platform/service_keys.h"

namespace sdk {

using namespace engine;
using framework::DateTime;
using framework::Setting;

namespace {

constexpr uint16_t STANDARD_PORT = 123;
constexpr float TIMEOUT_SECONDS = 3;
// No leap second, version 3, a client.
constexpr uint8_t REQUEST_HEADER = 0x1B;
constexpr size_t TRANSMIT_TIME_OFFSET = 40;
// The seconds count from 1900 and start again after 2^32 of them, in February 2036. No server reads before 1968, so
// seconds with a clear top bit are of that second era.
constexpr uint64_t FIRST_ERA_BIT = uint64_t{1} << 31;
constexpr uint64_t ERA_SECONDS = uint64_t{1} << 32;

bool Fail(std::string_view reason) {
    LogError("NTPSynchronizer Exception! {}", reason);
    return false;
}

}  // namespace

std::string NTPSynchronizer::S_TimeServerUrl() {
    return Setting::ServiceValue(ServiceKey::SNTP_HOST);
}

void NTPSynchronizer::DoWork(const std::function<void(bool, DateTime)>& endCallback) {
    const bool ok = Exchange(Use<Network>(), MakeRequest());
    if (endCallback) endCallback(ok, RspUTCDT);
}

void NTPSynchronizer::DoWorkWithThread(Action endCallback) {
    if (CurState != NTPSynchronizerState::Working) {
        // The last worker may still be inside its callback.
        UnInit();
        Network& network = Use<Network>();
        if (network.IsReachable()) {
            CurState = NTPSynchronizerState::Working;
            _endHandler = std::move(endCallback);
            _workThread = std::jthread([this, &network, request = MakeRequest()](std::stop_token stop) mutable {
                request.stop = std::move(stop);
                WorkSession(network, request);
            });
            return;
        }
        CurState = NTPSynchronizerState::NetNotReachable;
    }
    if (endCallback) endCallback();
}

UdpRequest NTPSynchronizer::MakeRequest() {
    _ntpData[0] = REQUEST_HEADER;
    UdpRequest request;
    request.host = S_TimeServerUrl();
    request.port =
        static_cast<uint16_t>(ParseInt(Setting::ServiceValue(ServiceKey::SNTP_PORT)).value_or(STANDARD_PORT));
    request.datagram = _ntpData;
    request.timeoutSeconds = TIMEOUT_SECONDS;
    return request;
}

void NTPSynchronizer::WorkSession(Network& network, const UdpRequest& request) {
    CurState = Exchange(network, request) ? NTPSynchronizerState::Succeed : NTPSynchronizerState::Failed;
    if (_endHandler) Guarded("end of a clock synchronisation", _endHandler);
}

bool NTPSynchronizer::Exchange(Network& network, const UdpRequest& request) {
    const UdpResponse response = network.ExchangeUdp(request);
    if (!response.Succeeded()) return Fail(response.error);
    if (response.datagram.size() < PACKET_SIZE) return Fail("the reply is too short");
    std::copy_n(response.datagram.begin(), PACKET_SIZE, _ntpData.begin());

    BinaryReader transmitTime(ByteView(_ntpData).subspan(TRANSMIT_TIME_OFFSET));
    const uint64_t seconds = SwapEndian(transmitTime.ReadUInt32());
    const uint64_t fraction = SwapEndian(transmitTime.ReadUInt32());
    // Second 0 is what a server sends that has no time yet. A minor's hour depends on it.
    if (seconds == 0) return Fail("the reply holds no time");
    const uint64_t sinceEra = seconds & FIRST_ERA_BIT ? seconds : seconds + ERA_SECONDS;
    const uint64_t milliseconds = sinceEra * 1000 + (fraction * 1000 >> 32);
    const DateTime utc = DateTime(1900, 1, 1).AddSeconds(static_cast<double>(milliseconds) / 1000);
    if (!NTPUtil::IsBelievable(utc)) return Fail("the reply is of a time long past");
    RspUTCDT = utc;
    return true;
}

}  // namespace sdk
