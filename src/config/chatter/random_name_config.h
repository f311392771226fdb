#pragma once

#include "config/table/base_config.h"
#include "config/table/columns.h"

namespace game {

struct RandomNameConfigItem {
    int id = 0;
    std::vector<std::string> names;

    TABLE_COLUMNS(id, names)
};

// The names of the robots, in the player's language. The file has exactly one row, whatever its count says.
class RandomNameConfig : public IBaseConfig {
public:
    using Row = RandomNameConfigItem;

    static constexpr std::string_view NAME = "randomnameconfig";

    std::string ConfigPath() const override;
    void UnInitialize() override { _datas.clear(); }
    void Initialize(engine::BinaryReader& reader) override;

    std::string RandomName() const;

private:
    std::vector<std::string> _datas;
};

}  // namespace game
