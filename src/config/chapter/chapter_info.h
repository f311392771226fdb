#pragma once

#include <vector>

#include "core/map/map_info.h"

namespace game {

struct EnemyInfo {
    int enemyId = 0;  // a row of the attribute table
    MapTransformInfo tranInfo = MapTransformInfo::Zero();

    void Load(engine::BinaryReader& reader);
    void Write(engine::BinaryWriter& writer) const;
};

// One fight on a chapter's route.
struct MissionInfo {
    engine::Vec3 startPosition;
    engine::Vec3 endPosition;
    engine::Vec3 captainPosition;
    engine::Vec3 playerPosition;
    engine::Vec3 cameraPosition;
    // Whether the skill giver appears in this mission, and where.
    bool hasDucker = false;
    MapTransformInfo ducker = MapTransformInfo::Zero();
    std::vector<EnemyInfo> enemies;

    void Load(engine::BinaryReader& reader);
    void Write(engine::BinaryWriter& writer) const;
};

// Where things happen on a chapter's map. The packer writes it and the game reads it; a bad file throws FormatError.
struct ChapterInfo {
    engine::Vec3 startPosition;
    engine::Vec3 endPosition;
    engine::Vec3 captainBornPosition;
    engine::Vec3 playerBornPosition;
    engine::Vec3 cameraStartPosition;
    engine::Vec3 cameraEndPosition;
    engine::Vec3 celebratePosition;
    std::vector<MissionInfo> missions;

    void Load(engine::BinaryReader& reader);
    void Write(engine::BinaryWriter& writer) const;
};

}  // namespace game
