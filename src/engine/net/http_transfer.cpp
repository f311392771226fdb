#include "engine/net/http_transfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <cmath>

#include "engine/base/strings.h"

namespace engine {
namespace {

using Outcome = HttpResponse::Outcome;

constexpr size_t MAX_BODY_SIZE = 32 << 20;
constexpr long MAX_REDIRECTS = 8;
constexpr long STALL_SECONDS = 60;

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

struct Address {
    std::string scheme;
    std::string host;
    // Scheme, host and port, which together tell one server from another.
    std::string server;
};

std::string Part(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? ToLower(text) : "";
}

std::string ServerOf(CURLU* url) {
    return fmt::format("{}://{}:{}", Part(url, CURLUPART_SCHEME), Part(url, CURLUPART_HOST),
                       Part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

// The server that a redirect from `current` leads to, read as the transfer would read it. Empty when it cannot be.
std::string RedirectServer(const char* current, std::string_view location) {
    const Url url(curl_url(), curl_url_cleanup);
    const std::string target(location);
    const bool isRead =
        current && curl_url_set(url.get(), CURLUPART_URL, current, 0) == CURLUE_OK &&
        curl_url_set(url.get(), CURLUPART_URL, target.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) == CURLUE_OK;
    return isRead ? ServerOf(url.get()) : "";
}

// Stricter than the transfer itself, which would guess a missing scheme. An empty setting with a path behind it must
// not pass for a host.
Address ParseAddress(const std::string& text) {
    if (text.empty()) throw std::invalid_argument("no address");
    const Url url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        Address address{Part(url.get(), CURLUPART_SCHEME), Part(url.get(), CURLUPART_HOST), ServerOf(url.get())};
        if (address.scheme == "http" || address.scheme == "https") return address;
    }
    throw std::invalid_argument("not an http or https address");
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

// "Text/HTML; charset=utf-8" is "text/html".
std::string MediaType(void* easy) {
    const char* type = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
    if (!type) return "";
    const std::string_view text(type);
    return ToLower(Trim(text.substr(0, text.find(';'))));
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request, const std::string& trustedCertificates)
    : _errorText(CURL_ERROR_SIZE, '\0'), _headers(nullptr, curl_slist_free_all), _easy(nullptr, curl_easy_cleanup) {
    try {
        SetAddress(request.url);
        SetMessage(request);
        SetLimits(request.timeoutSeconds);
        SetTrust(trustedCertificates);
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &_response.body);
    } catch (const std::invalid_argument& error) {
        _response.error = error.what();
        _isFinished = true;
    }
}

void HttpTransfer::Perform() {
    Finish(curl_easy_perform(Easy()));
}

void HttpTransfer::Finish(int code) {
    if (_refusedRedirect != 0) {
        _response = {.outcome = Outcome::HttpError,
                     .status = _refusedRedirect,
                     .error = fmt::format("HTTP {}, a redirect to another server", _refusedRedirect)};
    } else if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        _response.outcome = status / 100 == 2 ? Outcome::Succeeded : Outcome::HttpError;
        _response.contentType = MediaType(Easy());
        if (!_response.Succeeded()) _response.error = fmt::format("HTTP {}", status);
    } else {
        _response = {.outcome = code == CURLE_OPERATION_TIMEDOUT ? Outcome::TimedOut : Outcome::NetworkError,
                     .error = _errorText[0] ? _errorText.c_str() : curl_easy_strerror(static_cast<CURLcode>(code))};
    }
    _isFinished = true;
}

// A request whose options were not all taken is not sent, since some of them are what makes it safe.
template <class Option, class Argument>
void HttpTransfer::Set(Option option, Argument argument) {
    const CURLcode code = curl_easy_setopt(Easy(), option, argument);
    if (code != CURLE_OK) throw std::invalid_argument(curl_easy_strerror(code));
}

void HttpTransfer::SetAddress(const std::string& url) {
    const Address address = ParseAddress(url);
    _server = address.server;
    // Not before: the first handle starts the library, which a game that contacts nobody need not pay for.
    _easy.reset(curl_easy_init());
    Set(CURLOPT_URL, url.c_str());
    // A redirect may not leave the web, nor give up TLS.
    Set(CURLOPT_PROTOCOLS_STR, address.scheme == "https" ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // The environment's proxy would reach its own machine, not ours.
    if (IsLoopback(address.host)) Set(CURLOPT_PROXY, "");
}

void HttpTransfer::SetMessage(const HttpRequest& request) {
    if (request.method == HttpMethod::Post || !request.body.empty()) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        if (request.method == HttpMethod::Get) Set(CURLOPT_CUSTOMREQUEST, "GET");
        // Sends the body without first waiting for the server's leave.
        AddHeader("Expect:");
        Set(CURLOPT_HEADERFUNCTION, &ReadHeader);
        Set(CURLOPT_HEADERDATA, this);
    }
    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    Set(CURLOPT_HTTPHEADER, _headers.get());
    if (request.useHttp10) Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
}

void HttpTransfer::SetLimits(float timeoutSeconds) {
    if (timeoutSeconds > 0) {
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeoutSeconds * 1000)));
    } else {
        Set(CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    }
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name lookup that hangs would hold up the time-out, a cancellation and the game's exit.
    Set(CURLOPT_QUICK_EXIT, 1L);
}

void HttpTransfer::SetTrust(std::string trustedCertificates) {
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (trustedCertificates.empty()) return;
    curl_blob certificates{trustedCertificates.data(), trustedCertificates.size(), CURL_BLOB_COPY};
    Set(CURLOPT_CAINFO_BLOB, &certificates);
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
}

void HttpTransfer::AddHeader(const std::string& line) {
    if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("a line break in a header");
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
}

size_t HttpTransfer::Receive(const char* data, size_t itemSize, size_t count, void* body) {
    Bytes& received = *static_cast<Bytes*>(body);
    const size_t size = itemSize * count;
    // Taking less than was offered fails the transfer.
    if (size > MAX_BODY_SIZE - received.size()) return 0;
    received.insert(received.end(), data, data + size);
    return size;
}

size_t HttpTransfer::ReadHeader(const char* data, size_t itemSize, size_t count, void* transfer) {
    const size_t size = itemSize * count;
    // Taking less than was offered ends the transfer.
    return static_cast<HttpTransfer*>(transfer)->MayFollow({data, size}) ? size : 0;
}

// A body goes to the server that the caller named and to no other, since the game's posts carry a player's name and
// identity number, or signed events. A redirect within that server is still followed.
bool HttpTransfer::MayFollow(std::string_view header) {
    constexpr std::string_view LOCATION = "location:";
    if (ToLower(header.substr(0, LOCATION.size())) != LOCATION) return true;
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 3) return true;
    char* current = nullptr;
    curl_easy_getinfo(Easy(), CURLINFO_EFFECTIVE_URL, &current);
    if (RedirectServer(current, Trim(header.substr(LOCATION.size()))) == _server) return true;
    _refusedRedirect = static_cast<int>(status);
    return false;
}

}  // namespace engine
