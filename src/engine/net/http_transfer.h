#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http.h"

struct curl_slist;

namespace engine {

// One request as the HTTP library sees it. One thread runs it; any other may ask whether it has finished, and take the
// response once it has.
class HttpTransfer {
public:
    // A request that cannot be sent is finished from the start.
    HttpTransfer(const HttpRequest& request, const std::string& trustedCertificates);

    // Runs the transfer to its end on this thread.
    void Perform();

    // For running it among others: the library's handle, and the library's code for how it ended.
    void* Easy() const { return _easy.get(); }
    void Finish(int code);

    bool IsFinished() const { return _isFinished; }
    HttpResponse TakeResponse() { return std::move(_response); }

private:
    template <class Option, class Argument>
    void Set(Option option, Argument argument);
    void SetAddress(const std::string& url);
    void SetMessage(const HttpRequest& request);
    void SetLimits(float timeoutSeconds);
    void SetTrust(std::string trustedCertificates);
    void AddHeader(const std::string& line);
    static size_t Receive(const char* data, size_t itemSize, size_t count, void* body);
    static size_t ReadHeader(const char* data, size_t itemSize, size_t count, void* transfer);
    bool MayFollow(std::string_view header);

    // What the handle points at comes first, so that it goes last.
    HttpResponse _response;
    std::string _errorText;
    // Scheme, host and port of the address that the caller gave.
    std::string _server;
    // The status of a redirect that was not followed, or 0.
    int _refusedRedirect = 0;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers;
    std::unique_ptr<void, void (*)(void*)> _easy;
    std::atomic<bool> _isFinished = false;
};

}  // namespace engine
