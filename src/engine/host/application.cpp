/*
 * Answers questions about language and processor speed from the settings of the current engine,
 * and passes web addresses on as an event. Nothing is opened here: a listener of onOpenUrl has to
 * do that.
 */
#include "engine/host/application.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr int FAST_MEGAHERTZ = 3000;

// The bytes are compared as unsigned, or those of UTF-8 letters could be negative and count as
// blanks.
bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    const bool hasBlank = std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; });
    return !hasBlank && (lower.starts_with("http://") || lower.starts_with("https://"));
}

}  // namespace

SystemLanguage Application::Language() {
    const std::string locale = ReplaceAll(ToLower(Engine::Current().Settings().locale), "-", "_");
    if (locale == "zh") return SystemLanguage::Chinese;
    if (!locale.starts_with("zh_")) return SystemLanguage::English;
    // A prefix is enough, so "zh-Hant-HK", by now "zh_hant_hk", is traditional, while "zh_cn"
    // matches none and falls through to simplified.
    for (std::string_view traditional : {"zh_tw", "zh_hk", "zh_mo", "zh_hant"}) {
        if (locale.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
}

int Application::ProcessorMegahertz() {
    const int measured = Engine::Current().Settings().processorMegahertz;
    return measured > 0 ? measured : FAST_MEGAHERTZ;
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        LogWarning("Not opening '{}': it is not a web address", url);
        return false;
    }
    Use<Application>().onOpenUrl.Raise(std::string(url));
    return true;
}

}  // namespace engine
