#pragma once

#include <string>
#include <string_view>

#include "engine/scene/engine.h"

namespace framework {

// The version of this build, from a built-in resource of two lines: the version and the build number. Without the
// resource the texts are empty and the number is 0.
class VersionInfo : public engine::Service {
public:
    static constexpr std::string_view RESOURCE = "Version_Android";

    struct Version {
        std::string appVersion;
        std::string buildNumber;
        int appVersionNum = 0;
    };

    VersionInfo();

    static std::string GetAppVersion() { return Loaded().appVersion; }
    static std::string GetBuildNumber() { return Loaded().buildNumber; }
    // "1.2.3" gives 123 and "1.10.0" gives 200. Anything but three whole numbers gives 0.
    static int GetAppVersionNum() { return Loaded().appVersionNum; }
    static std::string GetAppFullVerisonInfo() { return "App:" + GetAppVersion() + "Build:" + GetBuildNumber(); }
    // How the list of the developer's games names this one.
    static std::string GetAppCode() { return "zelspire"; }

    static Version Parse(std::string_view text);

private:
    static const Version& Loaded() { return engine::Use<VersionInfo>()._version; }

    Version _version;
};

}  // namespace framework
