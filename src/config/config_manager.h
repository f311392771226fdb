#pragma once

#include <functional>
#include <string>

#include "config/config_tables.h"
#include "engine/base/bytes.h"
#include "engine/scene/component.h"
#include "framework/manager.h"

namespace framework {
enum class FileKind;
}

namespace game {

// Owns all balance data and texts, and is the only thing that opens a table file. At start it loads the bundled tables
// and then lets a server replace four of them, so that the game can be tuned without a release. A table that cannot be
// had stays empty and never holds the start up. Downloads go through the WebRequestManager on the same node.
class ConfigManager : public engine::Component, public framework::IManager, public ConfigTables {
public:
    // The data is good only during the call.
    using DownloadDone = std::function<void(bool success, engine::ByteView data)>;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void UnInitialize() override;
    void OnAppFocus(bool, float) override {}

    // These replace a table's rows with those of another file, if that can be read, and call back once either way.
    void ReloadLoadSceneConfig(const std::string& path, engine::Action callback);
    void ReloadLoadSevenDayConfig(const std::string& path, engine::Action callback);

    // Ends the refresh of one table. A download that parses is used and cached; otherwise the cached copy is used if
    // that parses; otherwise the table keeps its rows.
    static void OnRequestCompleted(bool success, engine::ByteView data, IBaseConfig& config,
                                   const std::string& appVersion);
    // Downloads a table only if the version text has changed since that table was cached, or it never was, and calls
    // back once. The version is remembered for that table alone, if `callback` has cached it.
    void StartRequestVersionConfig(const std::string& versionFileName, const std::string& configFileName,
                                   DownloadDone callback);

private:
    engine::Routine CoInitialize();
    void Load(IBaseConfig& config, const std::string& path, engine::Action done);

    void StartRemoteRefresh();
    DownloadDone BeginRefresh(IBaseConfig& config);
    void Download(const std::string& fileName, framework::FileKind kind, DownloadDone done);

    // The loads or downloads that have yet to end.
    int _pending = 0;
    bool _isInitialized = false;
};

}  // namespace game
