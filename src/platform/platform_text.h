#pragma once

#include <string>
#include <string_view>

namespace sdk {

// A row of the language table, and what is shown while the table lacks it.
struct PlatformText {
    int id = 0;
    std::string_view fallback;

    std::string Get() const;
};

}  // namespace sdk
