#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/value.h"
#include "engine/render/picture.h"

namespace pack {

struct AtlasEntry {
    std::string name;
    engine::Picture picture;
    // Left, bottom, right, top.
    engine::Vec4 border;
    engine::Origin origin;
};

// The assets of an atlas: its texture, and then a sprite for each entry.
std::vector<std::shared_ptr<engine::Asset>> MakeAtlas(std::vector<AtlasEntry> entries);

}  // namespace pack
