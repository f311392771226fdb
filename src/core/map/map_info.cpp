/*
 * Reads and writes a map layout as a plain sequence of binary fields, with no names between them.
 * Load and Write of a type must therefore handle the same fields in the same order. A new field
 * has to go into both, changes the record sizes below, and makes files packed earlier unreadable
 * in the new layout.
 */
#include "core/map/map_info.h"

#include "core/map/record_list.h"
#include "framework/util_tools.h"

using namespace engine;
using framework::UtilTools;

namespace game {

// Ten numbers of 4 bytes: 3 for the position, 3 for the scale and 4 for the rotation.
constexpr size_t POSE_SIZE = 40;
// A 4-byte id, a 1-byte flag and a pose: 4 + 1 + 40.
constexpr size_t ITEM_SIZE = 45;

void MapTransformInfo::Load(BinaryReader& reader) {
    pos = UtilTools::LoadVector3(reader);
    scale = UtilTools::LoadVector3(reader);
    rot = UtilTools::LoadQuaternion(reader);
}

void MapTransformInfo::Write(BinaryWriter& writer) const {
    UtilTools::WriteVector3(pos, writer);
    UtilTools::WriteVector3(scale, writer);
    UtilTools::WriteQuaternion(rot, writer);
}

void MapItemInfo::Load(BinaryReader& reader) {
    itemId = reader.ReadInt32();
    initRigidbody = reader.ReadBoolean();
    transformInfo.Load(reader);
}

void MapItemInfo::Write(BinaryWriter& writer) const {
    writer.WriteInt32(itemId);
    writer.WriteBoolean(initRigidbody);
    transformInfo.Write(writer);
}

void MapInfo::Load(BinaryReader& reader) {
    mapScale = UtilTools::LoadVector3(reader);
    mapRotation = UtilTools::LoadQuaternion(reader);
    playerPos.Load(reader);
    robotPos = LoadLst<MapTransformInfo>(reader, POSE_SIZE);
    items = LoadLst<MapItemInfo>(reader, ITEM_SIZE);
}

void MapInfo::Write(BinaryWriter& writer) const {
    UtilTools::WriteVector3(mapScale, writer);
    UtilTools::WriteQuaternion(mapRotation, writer);
    playerPos.Write(writer);
    WriteLst(robotPos, writer);
    WriteLst(items, writer);
}

}  // namespace game
