/*
 * Gets a row's words from the language table, or the fallback while no configuration manager
 * exists, and puts them on screen.
 */
#include "platform/platform_text.h"

#include "config/config_manager.h"
#include "config/general/language_config.h"
#include "core/global.h"
#include "engine/scene/node.h"
#include "engine/ui/text/text.h"
#include "framework/util.h"

namespace sdk {

std::string PlatformText::Get() const {
    const auto config = game::Global::ConfigManager();
    return config ? config->LanguageConfig().GetValue(id, fallback) : std::string(fallback);
}

void PlatformText::ShowAt(engine::Node& root, std::string_view path) const {
    // A path that leads to no text component is passed over.
    if (auto* text = framework::Util::FindChild<engine::Text>(&root, path)) text->SetText(Get());
}

}  // namespace sdk
