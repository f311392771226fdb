/*
 * Looks the text up afresh on each call, so what is shown follows the table as it stands then.
 */
#include "core/game_text.h"

#include "config/config_manager.h"
#include "config/general/language_config.h"
#include "core/global.h"
#include "framework/util.h"

namespace game {

std::string GameText::Get() const {
    // Texts can be asked for before the config manager exists; the fallback serves until then.
    const auto config = Global::ConfigManager();
    return config ? config->LanguageConfig().GetValue(id, fallback) : std::string(fallback);
}

void GameText::ShowAt(framework::NodeRef root, std::string_view path) const {
    framework::Util::SetText(root, path, Get());
}

}  // namespace game
