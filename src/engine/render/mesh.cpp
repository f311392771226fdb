#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/fingerprint.h"

namespace engine {

bool MeshData::IsValid() const {
    const auto fits = [this](const auto& list) { return list.empty() || list.size() == positions.size(); };
    const auto isVertex = [this](uint32_t index) { return index < positions.size(); };
    const auto hasBones = [this](const BoneWeights& vertex) {
        return std::ranges::max(vertex.bones) < bindPoses.size();
    };
    return fits(normals) && fits(uvs) && fits(colors) && fits(skin) && indices.size() % 3 == 0 &&
           std::ranges::all_of(indices, isVertex) && std::ranges::all_of(skin, hasBones);
}

MeshData& Mesh::Edit() {
    _facts = {};
    _link.Touch();
    return _data;
}

const Mesh::Facts& Mesh::Derived() const {
    if (_facts.isFresh) return _facts;
    _facts.isFresh = true;
    _facts.isDrawable = !_data.indices.empty() && _data.IsValid();
    for (const Vec3& position : _data.positions) _facts.bounds.Add(position);

    Fingerprinter print;
    print.AddAll(_data.positions);
    print.AddAll(_data.normals);
    print.AddAll(_data.uvs);
    print.AddAll(_data.colors);
    print.AddAll(_data.indices);
    _facts.fingerprint = print.Result();
    return _facts;
}

void Mesh::Describe(Fields& fields) {
    MeshData& data = fields.IsReading() ? Edit() : _data;
    fields.Raw("positions", data.positions);
    fields.Raw("normals", data.normals);
    fields.Raw("uvs", data.uvs);
    fields.Raw("colors", data.colors);
    fields.Raw("skin", data.skin);
    fields.Raw("indices", data.indices);
    fields.Raw("bindPoses", data.bindPoses);
    fields.Require(data.IsValid(), "the lists of the mesh do not fit each other");
}

}  // namespace engine
