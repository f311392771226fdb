#pragma once

#include "config/table/row_table.h"

namespace game {

struct AudioConfigItem {
    int id = 0;
    std::string name;  // of a sound in the audio bundle

    TABLE_COLUMNS(id, name)
};

// The sounds that other tables name by id. Each language has its own, for the sake of the voices.
class AudioConfig : public KeyedTable<AudioConfigItem> {
public:
    static constexpr std::string_view NAME = "audioconfig";

    AudioConfig();

    // Empty when there is no such row.
    std::string GetAudioName(int itemId) const;
};

}  // namespace game
