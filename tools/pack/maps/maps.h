#pragma once

#include <functional>

#include "core/map/map_info.h"
#include "engine/base/value.h"

namespace pack {

class Packer;

// What a layout needs to know of a kind of item.
struct ItemKind {
    int id = 0;
    // Of the circle that it covers at scale 1.
    float radius = 1;
    bool hasBody = false;
};

// Lays out a scene of that half size from its recipe (see docs/places.md). The same recipe gives the same map.
game::MapInfo LayOutMap(const engine::Value& recipe, const engine::Vec2& halfSize,
                        const std::function<ItemKind(const engine::Value& name)>& kindOf);

// Each entry of maps/scenes.yaml becomes "data/maps/<name>.bytes". The props must be packed first.
void PackSceneMaps(Packer& packer);

}  // namespace pack
