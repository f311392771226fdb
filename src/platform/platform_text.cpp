#include "platform/platform_text.h"

#include "config/config_manager.h"
#include "config/general/language_config.h"
#include "core/global.h"

namespace sdk {

std::string PlatformText::Get() const {
    return game::Global::ConfigManager()->LanguageConfig().GetValue(id, fallback);
}

}  // namespace sdk
