#pragma once

#include <memory>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/base/objects/bind.h"

namespace engine {
class Text;
}

namespace sdk {
class BuildConfig;
}

namespace framework {

// Colours from text, delayed calls, and the store that the build is for.
struct GUtil {
    // "#RRGGBB", "#RRGGBBAA" or a name such as "orange". Anything else is white.
    static engine::Color ConvertHtmlColor(std::string_view ss);
    // These do nothing for null.
    static void SetTextColor(engine::Text* text, std::string_view htmlColor);
    static void SetTextShadowColor(engine::Text* text, std::string_view htmlColor);
    static void SetTextOutlineColor(engine::Text* text, std::string_view htmlColor);

    // With `ingnoreTS` the delay runs on real time, and so ends during a pause too. Make the handler with Bind.
    static void DelayCall(float delaySec, engine::Action handler, bool ingnoreTS = false);

    // Null when the build has none. It is kept once it has been loaded.
    static std::shared_ptr<sdk::BuildConfig> GetBuildConfig();
    // This one lets go of the kept record.
    static bool ChannelIsTapTap();
    // From 1 for a known store; otherwise 0.
    static int GetChannelType();
    // As the store calls itself; empty for an unknown one.
    static std::string_view GetChannelName();
    static std::string_view GetChannelName(int channelType);
};

}  // namespace framework
