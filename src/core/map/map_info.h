#pragma once

#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/maths.h"

namespace game {

// One pose on a map.
struct MapTransformInfo {
    engine::Vec3 pos;
    engine::Vec3 scale{1, 1, 1};
    engine::Quat rot = engine::IDENTITY;

    // All ten numbers 0, for a pose that is not there.
    static MapTransformInfo Zero() { return {{}, {}, engine::Quat(0, 0, 0, 0)}; }

    void Load(engine::BinaryReader& reader);
    void Write(engine::BinaryWriter& writer) const;
};

struct MapItemInfo {
    int itemId = 0;
    bool initRigidbody = false;  // the item starts with a physics body
    MapTransformInfo transformInfo;

    void Load(engine::BinaryReader& reader);
    void Write(engine::BinaryWriter& writer) const;
};

// The layout of a scene: how its model is scaled and turned, where the characters start and which items stand where.
// The packer writes it and the game reads it; a bad file throws FormatError.
struct MapInfo {
    engine::Vec3 mapScale{1, 1, 1};
    engine::Quat mapRotation = engine::IDENTITY;
    MapTransformInfo playerPos;
    std::vector<MapTransformInfo> robotPos;
    std::vector<MapItemInfo> items;

    void Load(engine::BinaryReader& reader);
    void Write(engine::BinaryWriter& writer) const;
};

}  // namespace game
