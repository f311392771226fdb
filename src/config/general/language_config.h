#pragma once

#include "config/table/row_table.h"

namespace game {

struct LanguageConfigItem {
    int id = 0;
    std::string text;  // placeholders and colour tags are left for the caller

    TABLE_COLUMNS(id, text)
};

// Every text that the player reads, in the player's language.
class LanguageConfig : public KeyedTable<LanguageConfigItem> {
public:
    static constexpr std::string_view NAME = "languageconfig";

    LanguageConfig();

    std::string GetValue(int itemId, std::string_view defaultValue) const;
};

}  // namespace game
