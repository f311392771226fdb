/*
 * Answers for the clock, the version and the platform; the version string is built on first use
 * and then kept in State.
 */
#include "core/global.h"

#include "core/time/sync_system.h"
#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "framework/device/version_info.h"

namespace game {

using namespace engine;

int64_t Global::ServerTime() {
    return SyncSystem::CurrentZoneTimeStamp();
}

const std::string& Global::GameVersion() {
    // A reference, so the result stays in State. Once built it starts with "v" and is never empty
    // again.
    std::string& version = Kept().gameVersion;
    if (version.empty()) version = FormatGameVersion(framework::VersionInfo::GetAppVersion());
    return version;
}

std::string Global::FormatGameVersion(std::string_view appVersion) {
    std::vector<std::string_view> parts = Split(appVersion, '.');
    parts.resize(3, "0");
    return fmt::format("v{}.{}.{}", parts[0], parts[1], parts[2]);
}

engine::SystemLanguage Global::SystemLanguage() {
    return Application::Language();
}

void Global::Quit() {
    Application::Quit();
}

}  // namespace game
