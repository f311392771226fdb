/*
 * Finds a text by id in the launch language's table; a missing row yields the caller's default,
 * but a row with an empty text yields that empty text.
 */
#include "config/general/language_config.h"

#include "config/locallization_system.h"

namespace game {

LanguageConfig::LanguageConfig()
    : KeyedTable(LocallizationSystem::LanguageConfigPath(),
                 {.duplicate = "language config the item is exists id = {0}"}) {}

std::string LanguageConfig::GetValue(int itemId, std::string_view defaultValue) const {
    const Row* row = GetItem(itemId);
    return row ? row->text : std::string(defaultValue);
}

}  // namespace game
