/*
 * Turns colour text into colours for text controls, starts delayed calls, and tells which store
 * the build is for. The store comes from the build record's channel key, which is looked up in a
 * fixed table whose positions serve as type numbers. GetBuildConfig keeps the record in a service,
 * while GetChannelType loads it afresh and leaves the kept one alone.
 */
#include "framework/util/g_util.h"

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "framework/settings/build_config.h"

namespace framework {

using namespace engine;

namespace {

// The names must be in lower case, since the text is lowered before it is compared with them.
constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"aqua", "#00FFFF"},   {"black", "#000000"},     {"blue", "#0000FF"},    {"brown", "#A52A2A"},
    {"cyan", "#00FFFF"},   {"darkblue", "#00008B"},  {"fuchsia", "#FF00FF"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},    {"magenta", "#FF00FF"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#FF0000"},       {"silver", "#C0C0C0"},  {"teal", "#008080"},
    {"yellow", "#FFFF00"}};

// `key` is matched exactly, case included, against the build record; `name` is what GetChannelName
// returns.
struct Channel {
    std::string_view key;
    std::string_view name;
};

constexpr std::string_view TAPTAP = "Taptap";
// A channel's type is its place here, counted from 1.
constexpr Channel CHANNELS[] = {{"IOS", "iOS"},         {TAPTAP, "TapTap"},    {"KuaiBao", "好游快爆"},
                                {"MoMoYu", "摸摸鱼"},   {"KuKuPao", "酷酷跑"}, {"4399", "4399"},
                                {"Youhaoduo", "游好多"}};

struct KeptBuildConfig : Service {
    std::shared_ptr<sdk::BuildConfig> channel;
};

std::shared_ptr<sdk::BuildConfig> LoadBuildConfig() {
    return LoadBuiltIn<sdk::BuildConfig>(sdk::BuildConfig::ASSET);
}

}  // namespace

Color GUtil::ConvertHtmlColor(std::string_view ss) {
    const std::string lowered = ToLower(ss);
    for (const auto& [name, code] : NAMED_COLORS) {
        // A name is swapped for its code and then parsed like any other: "Orange" becomes
        // "#FFA500". Text that matches no name goes to the parser unchanged.
        if (name == lowered) ss = code;
    }
    return Color::Parse(ss).value_or(WHITE);
}

void GUtil::SetTextColor(Text* text, std::string_view htmlColor) {
    if (text) text->SetColor(ConvertHtmlColor(htmlColor));
}

void GUtil::SetTextShadowColor(Text* text, std::string_view htmlColor) {
    if (text) text->SetShadowColor(ConvertHtmlColor(htmlColor));
}

void GUtil::SetTextOutlineColor(Text* text, std::string_view htmlColor) {
    if (text) text->SetOutlineColor(ConvertHtmlColor(htmlColor));
}

void GUtil::DelayCall(float delaySec, Action handler, bool ingnoreTS) {
    if (handler) DelayedCall(delaySec, std::move(handler)).RealTime(ingnoreTS);
}

std::shared_ptr<sdk::BuildConfig> GUtil::GetBuildConfig() {
    // A reference, so that the assignment below fills the service's own field. A load that gives
    // null is not remembered, and the next call tries again.
    std::shared_ptr<sdk::BuildConfig>& channel = Use<KeptBuildConfig>().channel;
    if (!channel) channel = LoadBuildConfig();
    return channel;
}

bool GUtil::ChannelIsTapTap() {
    const auto config = GetBuildConfig();
    // The local pointer still holds the record, so it can be read after the service lets go of it.
    Use<KeptBuildConfig>().channel.reset();
    return config && config->_Channel == TAPTAP;
}

int GUtil::GetChannelType() {
    const auto config = LoadBuildConfig();
    // A null record ends the loop at once and gives 0. "KuaiBao" is found at index 2 and gives 3.
    for (int i = 0; config && i < std::ssize(CHANNELS); ++i) {
        if (CHANNELS[i].key == config->_Channel) return i + 1;
    }
    return 0;
}

std::string_view GUtil::GetChannelName() {
    return GetChannelName(GetChannelType());
}

std::string_view GUtil::GetChannelName(int channelType) {
    // Undoes the count from 1: type 3 reads entry 2. Types 0 and 8 are out of range and give an
    // empty name.
    return channelType >= 1 && channelType <= std::ssize(CHANNELS) ? CHANNELS[channelType - 1].name : "";
}

}  // namespace framework
