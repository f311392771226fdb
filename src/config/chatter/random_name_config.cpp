/*
 * Loads one row of robot names and picks among them at random, with "Player" as the fallback.
 */
#include "config/chatter/random_name_config.h"

#include "config/locallization_system.h"
#include "config/table/row_values.h"

namespace game {

std::string RandomNameConfig::ConfigPath() const {
    return LocallizationSystem::RandomNameConfigPath();
}

void RandomNameConfig::Initialize(engine::BinaryReader& reader) {
    // Called only to move the reader past the count to the row.
    reader.ReadCount();
    Row row;
    row.Load(reader);
    _datas = std::move(row.names);
}

std::string RandomNameConfig::RandomName() const {
    return RandomText(_datas, "Player");
}

}  // namespace game
