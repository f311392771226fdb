#pragma once

#include <string>

namespace game {

// Which of the two languages the assets are loaded in. It follows the system language at launch and then stays, so
// that a run never mixes the two.
class LocallizationSystem {
public:
    // Called once at launch, before any table is created.
    static void Initialize();

    // The system's locale as it was at launch, such as "zh_CN".
    static const std::string& CurLanguage();
    // Asks the system anew, unlike everything below.
    static bool IsChinese();

    static std::string LanguageConfigPath();
    static std::string SubtitleConfigPath();
    static std::string RpgSubtitleConfigPath();
    static std::string SensitiveConfigPath();
    static std::string RandomNameConfigPath();
    static std::string AudioConfigPath();
    // The atlas of the sprites that have words on them.
    static const char* UIAtlasName();
    static const char* UILogoPath();
};

}  // namespace game
