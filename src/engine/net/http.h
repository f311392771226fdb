#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    // Only http and https. The server's certificate and name are always verified. Up to eight redirects are followed,
    // never from https to http, and those of a request with a body only within the server that it names.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    // A GET may carry one too.
    std::string body;
    // For the whole exchange, by the real clock. At 0 the request ends only when nothing has moved for a minute.
    float timeoutSeconds = 0;
    bool useHttp10 = false;
};

struct HttpResponse {
    // HttpError: the server answered, with a status outside 200 to 299.
    enum class Outcome { Succeeded, HttpError, NetworkError, TimedOut, Cancelled };

    Outcome outcome = Outcome::NetworkError;
    // 0 without an answer.
    int status = 0;
    // Also that of an HttpError.
    Bytes body;
    // The media type that the server gave the body, in lower case and without its parameters; empty if it gave none.
    std::string contentType;
    // For the log; empty after a success.
    std::string error;

    bool Succeeded() const { return outcome == Outcome::Succeeded; }
    // The body, without a UTF-8 byte order mark.
    std::string Text() const;
};

// A request on its way, for the main thread. It becomes done at the start of a tick, so a routine waits for it with
//
//     const auto call = Use<Network>().Send({.url = url});
//     while (!call->IsDone()) co_await NextFrame{};
//
// Letting go of a call does not end its request.
class HttpCall {
public:
    bool IsDone() const { return _isDone; }
    // Meaningful once the call is done.
    const HttpResponse& Response() const { return _response; }
    // Makes the call done at once, unless it already is. Its callback does not run.
    void Cancel();

private:
    friend class Network;

    void Finish(HttpResponse response);

    HttpResponse _response;
    bool _isDone = false;
};

}  // namespace engine
