/*
 * Keeps the locale read at launch and derives from it the suffix of the language-bound tables and
 * the choice of atlas and logo. Initialize stores the locale in a service, and the path methods
 * read it back through CurLanguage, so a later change of the system language does not reach them.
 * IsChinese bypasses that copy and asks the engine's settings.
 */
#include "config/locallization_system.h"

#include "bignumber/big_number.h"
#include "config/chatter/random_name_config.h"
#include "config/chatter/subtitle_config.h"
#include "config/constants/define_atlas_name.h"
#include "config/general/audio_config.h"
#include "config/general/language_config.h"
#include "config/general/sensitive_config.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"

using namespace engine;

namespace game {

namespace {

const std::string& SystemLocale() {
    return Engine::Current().Settings().locale;
}

// Every script and region of Chinese counts: "zh", "zh_TW", "zh-Hans".
bool IsChineseLocale(std::string_view locale) {
    // The part before the first separator must match as a whole, so "ZH-Hans" counts and "zha"
    // does not. Without a separator, substr gets npos and keeps the whole text.
    return ToLower(locale.substr(0, locale.find_first_of("_-.@"))) == "zh";
}

struct LaunchLanguage : Service {
    std::string locale = SystemLocale();
};

bool LaunchedInChinese() {
    return IsChineseLocale(LocallizationSystem::CurLanguage());
}

std::string TableInLanguage(std::string_view name) {
    // In Chinese, "audioconfig" becomes "data/configs/audioconfig_zh.bytes"; every other language
    // takes "_en".
    return TablePath(std::string(name) + (LaunchedInChinese() ? "_zh" : "_en"));
}

}  // namespace

void LocallizationSystem::Initialize() {
    Use<LaunchLanguage>().locale = SystemLocale();
    // IsChinese reads the same setting that was just stored, so BigNumber starts out in the
    // language of the tables.
    super_calculator::BigNumber::SetIsChinese(IsChinese());
}

const std::string& LocallizationSystem::CurLanguage() {
    return Use<LaunchLanguage>().locale;
}

bool LocallizationSystem::IsChinese() {
    return IsChineseLocale(SystemLocale());
}

std::string LocallizationSystem::LanguageConfigPath() {
    return TableInLanguage(LanguageConfig::NAME);
}

std::string LocallizationSystem::SubtitleConfigPath() {
    return TableInLanguage(SubtitleConfig::NAME);
}

std::string LocallizationSystem::RpgSubtitleConfigPath() {
    return TableInLanguage(RpgSubtitleConfig::NAME);
}

std::string LocallizationSystem::SensitiveConfigPath() {
    return TableInLanguage(SensitiveConfig::NAME);
}

std::string LocallizationSystem::RandomNameConfigPath() {
    return TableInLanguage(RandomNameConfig::NAME);
}

std::string LocallizationSystem::AudioConfigPath() {
    return TableInLanguage(AudioConfig::NAME);
}

const char* LocallizationSystem::UIAtlasName() {
    return LaunchedInChinese() ? DefineAtlasName::UI_MAIN_PATH_ZH : DefineAtlasName::UI_MAIN_PATH_EN;
}

const char* LocallizationSystem::UILogoPath() {
    return LaunchedInChinese() ? DefineAtlasName::UI_LOGO_PATH_ZH : DefineAtlasName::UI_LOGO_PATH_EN;
}

}  // namespace game
