#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace game {

// A table of balance data or texts, as ConfigManager sees it.
class IBaseConfig {
public:
    virtual ~IBaseConfig() = default;

    virtual std::string ConfigPath() const = 0;
    virtual void UnInitialize() = 0;
    // Replaces the rows with those of a file. The whole file is parsed before anything changes, so one that throws
    // FormatError leaves the table as it was.
    virtual void Initialize(engine::BinaryReader& reader) = 0;
};

// The asset path of the table file with that name.
inline std::string TablePath(std::string_view name) {
    return "data/configs/" + std::string(name) + ".bytes";
}

}  // namespace game
