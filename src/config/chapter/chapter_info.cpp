/*
 * Reads and writes a chapter's map in binary, nested as chapter, missions and enemies. Load and
 * Write must visit the same fields in the same order, since the stream carries no field names. The
 * position arrays drive both directions, so moving an entry changes the file format.
 */
#include "config/chapter/chapter_info.h"

#include "core/map/record_list.h"
#include "framework/util_tools.h"

using namespace engine;
using framework::UtilTools;

namespace game {

namespace {

// An enemy takes 4 bytes for the id and 40 for the transform.
constexpr size_t ENEMY_SIZE = 44;
// Five positions take 60 bytes, the flag 1 and the enemy count 4, which makes 65 with no ducker
// and no enemies.
constexpr size_t SMALLEST_MISSION_SIZE = 65;

// The positions with which each record begins, in file order.
constexpr std::array MISSION_POSITIONS{&MissionInfo::startPosition, &MissionInfo::endPosition,
                                       &MissionInfo::captainPosition, &MissionInfo::playerPosition,
                                       &MissionInfo::cameraPosition};
constexpr std::array CHAPTER_POSITIONS{&ChapterInfo::startPosition,       &ChapterInfo::endPosition,
                                       &ChapterInfo::captainBornPosition, &ChapterInfo::playerBornPosition,
                                       &ChapterInfo::cameraStartPosition, &ChapterInfo::cameraEndPosition,
                                       &ChapterInfo::celebratePosition};

}  // namespace

void EnemyInfo::Load(BinaryReader& reader) {
    enemyId = reader.ReadInt32();
    tranInfo.Load(reader);
}

void EnemyInfo::Write(BinaryWriter& writer) const {
    writer.WriteInt32(enemyId);
    tranInfo.Write(writer);
}

void MissionInfo::Load(BinaryReader& reader) {
    for (auto position : MISSION_POSITIONS) this->*position = UtilTools::LoadVector3(reader);
    hasDucker = reader.ReadBoolean();
    // Without the flag no transform follows, and reading one would shift everything after it;
    // ducker then keeps its former value.
    if (hasDucker) ducker.Load(reader);
    enemies = LoadLst<EnemyInfo>(reader, ENEMY_SIZE);
}

void MissionInfo::Write(BinaryWriter& writer) const {
    for (auto position : MISSION_POSITIONS) UtilTools::WriteVector3(this->*position, writer);
    writer.WriteBoolean(hasDucker);
    if (hasDucker) ducker.Write(writer);
    WriteLst(enemies, writer);
}

void ChapterInfo::Load(BinaryReader& reader) {
    for (auto position : CHAPTER_POSITIONS) this->*position = UtilTools::LoadVector3(reader);
    missions = LoadLst<MissionInfo>(reader, SMALLEST_MISSION_SIZE);
}

void ChapterInfo::Write(BinaryWriter& writer) const {
    for (auto position : CHAPTER_POSITIONS) UtilTools::WriteVector3(this->*position, writer);
    WriteLst(missions, writer);
}

}  // namespace game
