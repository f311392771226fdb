#include "framework/web_request_manager.h"

#include "engine/base/log.h"
#include "engine/net/json.h"
#include "engine/net/network.h"
#include "engine/scene/time.h"

namespace framework {

using namespace engine;

namespace {

constexpr float TIMEOUT_SECONDS = 30;

HttpRequest JsonPost(const std::string& url, std::string json) {
    return {.url = url,
            .method = HttpMethod::Post,
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(json)};
}

Value ToObject(const StringDictionary& data) {
    return Value::Map(data.begin(), data.end());
}

void LogSendError(const HttpResponse& response) {
    LogInfo("send error {}", response.error);
}

// Text of any kind: plain, a page, or data written out as text.
bool IsText(std::string_view type) {
    return type.starts_with("text/") || type.ends_with("/json") || type.ends_with("+json") || type.ends_with("/xml") ||
           type.ends_with("+xml");
}

// Whether the reply's type says that it is not the file. In the place of one, a web page is a notice, of the server
// or of a portal; in the place of a binary file, any text is.
bool IsNotTheFile(const HttpResponse& response, FileKind kind) {
    const std::string_view type = response.contentType;
    return type == "text/html" || type == "application/xhtml+xml" || (kind == FileKind::Binary && IsText(type));
}

}  // namespace

void WebRequestManager::Request(const std::string& url, DownloadCallback callback) {
    Get(url, std::move(callback), std::nullopt);
}

void WebRequestManager::RequestFile(const std::string& url, FileKind kind, DownloadCallback callback) {
    Get(url, std::move(callback), kind);
}

void WebRequestManager::Get(const std::string& url, DownloadCallback callback, std::optional<FileKind> file) {
    if (!url.empty()) {
        StartRoutine(CoRequest(Send({.url = url, .timeoutSeconds = TIMEOUT_SECONDS}), std::move(callback), file));
    } else if (callback) {
        callback(false, {}, {});
    }
}

void WebRequestManager::Post(const std::string& url, StringDictionary data,
                             std::function<void(const StringDictionary&)> failedCallback) {
    const Call call = Send(JsonPost(url, ToJson(ToObject(data))));
    StartRoutine(CoPost(call, std::move(data), std::move(failedCallback)));
}

void WebRequestManager::Post(const std::string& url, const std::vector<StringDictionary>& dataList,
                             std::function<void(bool)> callback) {
    Value::List objects;
    for (const StringDictionary& data : dataList) objects.push_back(ToObject(data));
    const std::string json = ToJson(std::move(objects));
    LogError("send {}", json);
    StartRoutine(CoPostList(Send(JsonPost(url, json)), std::move(callback)));
}

void WebRequestManager::PostWebRequest(const std::string& url, const std::string& data) {
    if (!url.empty() && !data.empty()) Send(JsonPost(url, data));
}

void WebRequestManager::OnDestroy() {
    for (const auto& entry : _calls) {
        if (const Call call = entry.lock()) call->Cancel();
    }
}

WebRequestManager::Call WebRequestManager::Send(const HttpRequest& request) {
    std::erase_if(_calls, [](const auto& entry) { return entry.expired(); });
    const Call call = Use<Network>().Send(request);
    _calls.push_back(call);
    return call;
}

Routine WebRequestManager::CoRequest(Call call, DownloadCallback callback, std::optional<FileKind> file) {
    co_await NextFrame{};
    // This countdown stands still in a pause. The request's own time-out, on the real clock, does not.
    float time = TIMEOUT_SECONDS;
    do {
        co_await NextFrame{};
        time -= Time::Delta();
    } while (!call->IsDone() && time > 0);

    const bool isDone = call->IsDone();
    const HttpResponse& response = call->Response();
    const bool isWrongType = isDone && file && IsNotTheFile(response, *file);
    if (!isDone) {
        LogError("request time out");
    } else if (!response.Succeeded()) {
        LogError("request error {}", response.error);
    } else if (isWrongType) {
        LogError("request error a reply of type {} in the place of a file", response.contentType);
    }

    if (!callback) co_return;
    if (isDone && response.Succeeded() && !isWrongType) {
        callback(true, response.body, response.Text());
    } else {
        callback(false, {}, {});
    }
}

Routine WebRequestManager::CoPost(Call call, StringDictionary data,
                                  std::function<void(const StringDictionary&)> failedCallback) {
    while (!call->IsDone()) co_await NextFrame{};
    if (call->Response().Succeeded()) co_return;
    if (failedCallback) failedCallback(data);
    LogSendError(call->Response());
}

Routine WebRequestManager::CoPostList(Call call, std::function<void(bool)> callback) {
    while (!call->IsDone()) co_await NextFrame{};
    const HttpResponse& response = call->Response();
    if (callback) callback(response.Succeeded());
    if (response.Succeeded()) {
        LogInfo("send succeed{}", LogExcerpt(response.Text()));
    } else {
        LogSendError(response);
    }
}

}  // namespace framework
