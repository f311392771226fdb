#pragma once

#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/maths.h"

namespace framework {

// Vectors and rotations in binary files, as x, y, z and, for a rotation, w.
struct UtilTools {
    static engine::Vec3 LoadVector3(engine::BinaryReader& reader) {
        return {reader.ReadSingle(), reader.ReadSingle(), reader.ReadSingle()};
    }

    static engine::Quat LoadQuaternion(engine::BinaryReader& reader) {
        const engine::Vec3 axis = LoadVector3(reader);
        return {reader.ReadSingle(), axis.x, axis.y, axis.z};
    }

    static void WriteVector3(const engine::Vec3& pos, engine::BinaryWriter& writer) {
        for (const float number : {pos.x, pos.y, pos.z}) writer.WriteSingle(number);
    }

    static void WriteQuaternion(const engine::Quat& rotation, engine::BinaryWriter& writer) {
        for (const float number : {rotation.x, rotation.y, rotation.z, rotation.w}) writer.WriteSingle(number);
    }

    // A list of items that write themselves: the count, 0 when there is no list at all, then each item.
    template <class Item>
    static void WriteLst(const std::vector<Item>* lst, engine::BinaryWriter& writer) {
        writer.WriteCount(lst ? lst->size() : 0);
        if (!lst) return;
        for (const Item& item : *lst) item.Write(writer);
    }
};

}  // namespace framework
