#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/value.h"

namespace pack {

struct CsvRecord {
    // The line on which it starts.
    engine::Origin origin;
    std::vector<std::string> fields;
};

// Comma-separated values with the quoting of RFC 4180. Empty lines and those that start with "#" are skipped. `file`
// is blamed for a mistake.
std::vector<CsvRecord> ParseCsv(std::string_view text, const engine::Origin& file);

}  // namespace pack
