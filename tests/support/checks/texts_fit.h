#pragma once

#include <string_view>

namespace test {

// Fails for each visible text of the window, found by its root's path, that runs out of its box.
void ExpectTextsFit(std::string_view window);

}  // namespace test
