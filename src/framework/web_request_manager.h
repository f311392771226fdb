#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/scene/component.h"
#include "framework/manager.h"

namespace engine {
class HttpCall;
struct HttpRequest;
}  // namespace engine

namespace framework {

// `content` is `data` read as text. Both are empty after a failure.
using DownloadCallback = std::function<void(bool success, const engine::Bytes& data, const std::string& content)>;

// Names and values, in the order they are sent.
using StringDictionary = std::vector<std::pair<std::string, std::string>>;

// What a downloaded file holds, which tells what type its reply cannot have.
enum class FileKind { Text, Binary };

// The game's downloads and JSON posts. Each call is one request, with no queue and no second try. Callbacks run on the
// main thread, inside the call itself when the address is empty, and never once the manager is destroyed. Certificates
// are checked by the engine's client, for every request of the game.
class WebRequestManager : public engine::Component, public IManager {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void UnInitialize() override { _isInitialized = false; }
    void OnAppFocus(bool, float) override {}

    // A GET that calls back exactly once, after 30 seconds at the latest.
    void Request(const std::string& url, DownloadCallback callback);
    // The same for a file that the game reads: a web page in answer fails, as an error status does, and in the place
    // of a binary file, such as a table, so does any text.
    void RequestFile(const std::string& url, FileKind kind, DownloadCallback callback);
    // Sends one JSON object. A failure hands `data` back; a success is silent.
    void Post(const std::string& url, StringDictionary data,
              std::function<void(const StringDictionary&)> failedCallback = {});
    // Sends an array of JSON objects, and tells whether it arrived.
    void Post(const std::string& url, const std::vector<StringDictionary>& dataList,
              std::function<void(bool)> callback);
    // Sends JSON text and forgets it.
    void PostWebRequest(const std::string& url, const std::string& data);

private:
    using Call = std::shared_ptr<engine::HttpCall>;

    void OnDestroy() override;

    // `file` is empty for a reply of any type.
    void Get(const std::string& url, DownloadCallback callback, std::optional<FileKind> file);
    Call Send(const engine::HttpRequest& request);
    engine::Routine CoRequest(Call call, DownloadCallback callback, std::optional<FileKind> file);
    engine::Routine CoPost(Call call, StringDictionary data,
                           std::function<void(const StringDictionary&)> failedCallback);
    engine::Routine CoPostList(Call call, std::function<void(bool)> callback);

    bool _isInitialized = false;
    std::vector<std::weak_ptr<engine::HttpCall>> _calls;
};

}  // namespace framework
