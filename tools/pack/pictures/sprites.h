#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace pack {

class Packer;

inline constexpr std::string_view ATLAS_FOLDER = "data/atlas/";

// "ui_all" gives "data/atlas/ui_all.png".
std::string AtlasKey(std::string_view name);

// Left, bottom, right and top, from one number for all, from two for the sides and the ends, or from four.
engine::Vec4 ReadEdges(const engine::Value& value);

// Draws the atlases and single pictures that sprites/**/*.yaml list. See docs/windows.md.
void PackSprites(Packer& packer);

}  // namespace pack
