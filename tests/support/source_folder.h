#pragma once

#include <string>
#include <string_view>

namespace test {

// The full path of a file or folder in the checkout.
std::string SourcePath(std::string_view relative);

}  // namespace test
