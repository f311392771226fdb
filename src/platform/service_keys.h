#pragma once

#include <string>
#include <string_view>

#include "framework/settings/setting.h"

namespace sdk {

// The entries of content/settings/services.yaml that the platform services read.
struct ServiceKey {
    static constexpr std::string_view AD_APP_ID = "adAppId";
    static constexpr std::string_view AD_APP_KEY = "adAppKey";
    static constexpr std::string_view AD_VIDEO_PLACEMENT = "adVideoPlacement";
    static constexpr std::string_view AD_INTERSTITIAL_PLACEMENT = "adInterstitialPlacement";
    static constexpr std::string_view EVENT_LOG_URL = "eventLogUrl";
    static constexpr std::string_view EVENT_LOG_SECRET = "eventLogSecret";
    static constexpr std::string_view REAL_NAME_URL = "realNameUrl";
    static constexpr std::string_view REAL_NAME_GAME_ID = "realNameGameId";
    static constexpr std::string_view REAL_NAME_GAME_SECRET = "realNameGameSecret";
    static constexpr std::string_view PLAY_TIME_URL = "playTimeUrl";
    static constexpr std::string_view SNTP_HOST = "sntpHost";
    static constexpr std::string_view SNTP_PORT = "sntpPort";
    static constexpr std::string_view CLOUD_TIME_URL = "cloudTimeUrl";
};

// The address of a path on a service; empty while the service is not set up.
inline std::string ServiceUrl(std::string_view key, std::string_view path) {
    std::string url = framework::Setting::ServiceValue(key);
    return url.empty() ? url : url.append(path);
}

}  // namespace sdk
