/*
 * Refreshes four config tables from a remote address and falls back to the copies cached on disk.
 * StartRemoteRefresh downloads three of them outright and puts the sensitive list behind a version
 * check. Each result reaches OnRequestCompleted through the callback that BeginRefresh made, and
 * there the bytes are parsed and cached, or the cached copy is read instead. _pending counts the
 * refreshes that have begun and not yet reported back.
 */
#include <algorithm>

#include "config/config_manager.h"
#include "config/constants/define_constant.h"
#include "config/general/ab_test_config.h"
#include "config/general/channel_config.h"
#include "config/general/global_config.h"
#include "config/general/sensitive_config.h"
#include "config/table/kept_file.h"
#include "engine/base/system/files.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "framework/settings/setting.h"
#include "framework/text_format.h"
#include "framework/util.h"
#include "framework/web_request_manager.h"

using namespace engine;
using namespace framework;

namespace game {

namespace {

constexpr std::string_view ADDRESS_SETTING = "remoteConfigUrl";
constexpr const char* SENSITIVE_VERSION_FILE = "sens_version.txt";

// A path without a slash comes back whole, since rfind then gives npos and npos + 1 wraps to 0.
std::string FileNameOf(const IBaseConfig& config) {
    const std::string path = config.ConfigPath();
    return path.substr(path.rfind('/') + 1);
}

// Each version of the game has a cache of its own, since its tables may have other columns.
std::string CachePath(const std::string& appVersion, const std::string& fileName) {
    return JoinPath(JoinPath(Engine::Current().Settings().dataFolder, appVersion), fileName);
}

// The server has one version text for the lists of both languages, and each list keeps the text that it was fetched
// under: a language that has fetched a newer list says nothing of the other's. Older builds kept a single text under
// `versionFileName` itself; that one is not read, so each list is fetched once more.
std::string KeptVersionName(const std::string& versionFileName, const std::string& configFileName) {
    // For example, "sens_version.txt" and "words_en.bytes" give "words_en_sens_version.txt".
    return configFileName.substr(0, configFileName.rfind('.')) + "_" + versionFileName;
}

// A file that can't be read counts as not holding the bytes, so the callers treat it as out of
// date.
bool FileHolds(const std::string& path, ByteView bytes) {
    const std::optional<Bytes> stored = ReadFile(path);
    return stored && std::ranges::equal(*stored, bytes);
}

}  // namespace

void ConfigManager::OnRequestCompleted(bool success, ByteView data, IBaseConfig& config,
                                       const std::string& appVersion) {
    const std::string fileName = FileNameOf(config);
    const std::string cachePath = CachePath(appVersion, fileName);
    const auto read = [&](BinaryReader& reader) { config.Initialize(reader); };

    // Parsing comes before writing, so a download that fails to parse never replaces the cached
    // copy. It falls through to that copy, just as a failed request does.
    if (success && TryParse("the download of " + fileName, data, read)) {
        Util::WriteFile(cachePath, data);
    } else if (const std::optional<Bytes> cached = ReadFile(cachePath)) {
        TryParse("the cached " + fileName, *cached, read);
    }
}

void ConfigManager::StartRequestVersionConfig(const std::string& versionFileName, const std::string& configFileName,
                                              DownloadDone callback) {
    const std::string versionPath =
        CachePath(Setting::Config().version, KeptVersionName(versionFileName, configFileName));
    const std::string configPath = CachePath(Setting::Config().version, configFileName);

    // Reports false both when the version request fails and when the kept list is current; either
    // way OnRequestCompleted then reads the cached list. The FileExists test forces a new fetch if
    // the list is gone but its version text remains. Captures are copies because the reply may
    // come after this method has returned.
    const auto onVersion = [=, this](bool success, ByteView versionData) {
        if (!success || (FileHolds(versionPath, versionData) && FileExists(configPath))) return callback(false, {});

        Download(configFileName, FileKind::Binary,
                 [=, version = std::string(AsText(versionData))](bool downloaded, ByteView data) {
                     // The callback must run first, since it is what parses and caches the list.
                     // The version text is written only once the cache holds exactly these bytes;
                     // otherwise a rejected list would pass for current at the next check.
                     callback(downloaded, data);
                     if (downloaded && FileHolds(configPath, data)) Util::WriteFile(versionPath, version);
                 });
    };
    Download(versionFileName, FileKind::Text, onVersion);
}

void ConfigManager::StartRemoteRefresh() {
    for (IBaseConfig* config :
         std::initializer_list<IBaseConfig*>{&GlobalConfig(), &AbTestConfig(), &ChannelConfig()}) {
        Download(FileNameOf(*config), FileKind::Binary, BeginRefresh(*config));
    }
    StartRequestVersionConfig(SENSITIVE_VERSION_FILE, FileNameOf(SensitiveConfig()), BeginRefresh(SensitiveConfig()));
}

ConfigManager::DownloadDone ConfigManager::BeginRefresh(IBaseConfig& config) {
    // Counted before Download runs, because Download may call back at once and the decrement must
    // not come first.
    ++_pending;
    return Bind(this, [this, &config](bool success, ByteView data) {
        --_pending;
        OnRequestCompleted(success, data, config, Setting::Config().version);
    });
}

void ConfigManager::Download(const std::string& fileName, FileKind kind, DownloadDone done) {
    const std::string address = Setting::ServiceValue(ADDRESS_SETTING);
    auto* web = GetNode().Get<WebRequestManager>();
    // Without an address or a request manager, the callback runs with failure before this method
    // returns.
    if (address.empty() || !web) return done(false, {});

    const auto onReply = [done = std::move(done)](bool success, ByteView data, const auto&) { done(success, data); };
    // With version "1.2" and file "a.bytes", the address is followed by "/1.2/a.bytes".
    web->RequestFile(address + FormatText(DefineConstant::REMOTE_CONFIG_URL, Setting::Config().version, fileName), kind,
                     Bind(this, onReply));
}

}  // namespace game
