#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace sdk {

// Which store a build is for, packed from content/settings/build_config.yaml. See GUtil::GetBuildConfig.
class BuildConfig : public engine::Asset {
public:
    static constexpr std::string_view ASSET = "BuildConfig";

    void Describe(engine::Fields& fields) override;

    std::string _Channel = "Taptap";
    // Whether the real-name check runs.
    bool IsAntiAdd = false;

    // The reasons that iOS shows when it asks for a permission.
    std::string CameraUsage;
    std::string Bluetooth;
    std::string Calendars;
    std::string Contacts;
    std::string Location;
    std::string LocationAlwaysUsage;
    std::string LocationWhenInUseUsage;
    std::string MicrophoneUsage;
};

}  // namespace sdk
