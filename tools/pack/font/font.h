#pragma once

#include <string_view>

namespace pack {

class Packer;

// The game's typeface, which must be installed. Only its bold weight is used.
inline constexpr std::string_view FONT_FAMILY = "Noto Sans CJK SC";

// Writes the built-in font, cut down to Latin, GB 2312 and whatever else the texts, tables and windows use, with its
// licence beside it.
void PackFont(Packer& packer);

}  // namespace pack
