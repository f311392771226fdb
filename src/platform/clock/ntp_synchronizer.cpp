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
// The reply's first byte holds the leap indicator in its top two bits and the mode in its lowest three.
constexpr int LEAP_SHIFT = 6;
constexpr uint8_t MODE_MASK = 0x07;
// The server's clock has lost its time.
constexpr uint8_t LEAP_ALARM = 3;
// The answer of a server, or what it sends to all.
constexpr uint8_t MODE_SERVER = 4;
constexpr uint8_t MODE_BROADCAST = 5;
constexpr size_t STRATUM_OFFSET = 1;
// Stratum 0 is a server that sends a refusal in the place of a time; above 15, one that is not synchronised.
constexpr uint8_t STRATUM_REFUSAL = 0;
constexpr uint8_t LAST_STRATUM = 15;
constexpr size_t TRANSMIT_TIME_OFFSET = 40;
constexpr int SNTP_START_YEAR = 1900;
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
    // What is read is the header at the start and the transmit time at the end.
    if (response.datagram.size() < PACKET_SIZE) return Fail("the reply is too short");
    std::copy_n(response.datagram.begin(), PACKET_SIZE, _ntpData.begin());

    const uint8_t leap = _ntpData[0] >> LEAP_SHIFT;
    const uint8_t mode = _ntpData[0] & MODE_MASK;
    const uint8_t stratum = _ntpData[STRATUM_OFFSET];
    if (leap == LEAP_ALARM) return Fail("the server's clock is in alarm");
    if (stratum == STRATUM_REFUSAL) return Fail("the server refuses to give the time");
    if (stratum > LAST_STRATUM) return Fail("the server's clock is not synchronised");
    if (mode != MODE_SERVER && mode != MODE_BROADCAST) return Fail("the reply is not a server's");

    BinaryReader transmitTime(ByteView(_ntpData).subspan(TRANSMIT_TIME_OFFSET));
    const uint64_t seconds = SwapEndian(transmitTime.ReadUInt32());
    const uint64_t fraction = SwapEndian(transmitTime.ReadUInt32());
    // Second 0 is what a server sends that has no time yet. A minor's hour depends on it.
    if (seconds == 0) return Fail("the reply holds no time");
    const uint64_t sinceEra = seconds & FIRST_ERA_BIT ? seconds : seconds + ERA_SECONDS;
    // Under 2^33 seconds, so the milliseconds fit many times over.
    const auto milliseconds = static_cast<int64_t>(sinceEra * 1000 + (fraction * 1000 >> 32));
    const std::optional<DateTime> utc =
        NTPUtil::BelievableUtc(milliseconds + NTPUtil::UnixMilliseconds(SNTP_START_YEAR));
    if (!utc) return Fail("the reply's time cannot be the time");
    RspUTCDT = *utc;
    return true;
}

}  // namespace sdk
