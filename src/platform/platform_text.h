#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace sdk {

// A row of the language table, and what is shown while the table lacks it.
struct PlatformText {
    int id = 0;
    std::string_view fallback;

    std::string Get() const;
    // Writes it into the text at that path.
    void ShowAt(engine::Node& root, std::string_view path) const;
};

}  // namespace sdk
