/*
 * Stores a mesh's lists, works out facts about them when asked, and packs them for content. Edit
 * discards the facts and raises the link's version, and the next call of Derived works the facts
 * out again and caches them. Reading goes through Edit too, and the lists are checked against each
 * other at the end.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/compression.h"
#include "engine/render/fingerprint.h"

namespace engine {
namespace {

// Flat faces repeat nearly everything about a vertex, so a list shrinks to a fraction of its size.
template <class T>
struct PackedList {
    std::vector<T>& items;

    void Describe(Fields& fields) {
        // A lambda, because the span has to be taken anew after the resize below, which may move
        // the items.
        const auto bytes = [this] {
            return std::span(reinterpret_cast<uint8_t*>(items.data()), items.size() * sizeof(T));
        };
        auto count = static_cast<uint32_t>(items.size());
        Bytes packed = fields.IsReading() ? Bytes() : Compress(bytes());
        fields("count", count);
        fields.Raw("packed", packed);
        if (!fields.IsReading()) return;
        // The count is held against the packed size before the list grows to it.
        fields.Require(count * sizeof(T) <= packed.size() * MAX_COMPRESSION, "a list of the mesh is cut short");
        items.resize(count);
        fields.Require(Uncompress(packed, bytes()), "a list of the mesh is damaged");
    }
};

template <class T>
void DescribeList(Fields& fields, std::string_view name, std::vector<T>& items) {
    PackedList<T> list{items};
    if (fields.IsReading() || !items.empty()) fields(name, list);
}

// True when the three corners of each triangle share one uv, or there are none. It reads indices
// in threes without checks, so the mesh must be valid.
bool TakesOneUvPerFace(const MeshData& mesh) {
    if (mesh.uvs.empty()) return true;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec2& first = mesh.uvs[mesh.indices[i]];
        if (mesh.uvs[mesh.indices[i + 1]] != first || mesh.uvs[mesh.indices[i + 2]] != first) return false;
    }
    return true;
}

}  // namespace

// A list may be missing, but otherwise needs one item for each position. A vertex whose highest
// bone is 3 needs at least four bind poses.
bool MeshData::IsValid() const {
    const auto fits = [this](const auto& list) { return list.empty() || list.size() == positions.size(); };
    const auto isVertex = [this](uint32_t index) { return index < positions.size(); };
    const auto hasBones = [this](const BoneWeights& vertex) {
        return std::ranges::max(vertex.bones) < bindPoses.size();
    };
    return fits(normals) && fits(uvs) && fits(colors) && fits(skin) && indices.size() % 3 == 0 &&
           std::ranges::all_of(indices, isVertex) && std::ranges::all_of(skin, hasBones);
}

// Call this again for later changes: those made through a kept reference after Derived has run
// leave the old facts and version standing.
MeshData& Mesh::Edit() {
    _facts = {};
    _link.Touch();
    return _data;
}

const Mesh::Facts& Mesh::Derived() const {
    if (_facts.isFresh) return _facts;
    _facts.isFresh = true;
    _facts.isDrawable = !_data.indices.empty() && _data.IsValid();
    // The bounds start out empty, since Edit resets the facts as a whole.
    for (const Vec3& position : _data.positions) _facts.bounds.Add(position);
    // Drawable is tested first, as it guarantees whole triangles and indices within range.
    _facts.hasOneUvPerFace = _facts.isDrawable && TakesOneUvPerFace(_data);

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
    // Writing takes the data directly, so that saving a mesh does not raise its version.
    MeshData& data = fields.IsReading() ? Edit() : _data;
    DescribeList(fields, "positions", data.positions);
    DescribeList(fields, "normals", data.normals);
    DescribeList(fields, "uvs", data.uvs);
    DescribeList(fields, "colors", data.colors);
    DescribeList(fields, "skin", data.skin);
    DescribeList(fields, "indices", data.indices);
    DescribeList(fields, "bindPoses", data.bindPoses);
    fields.Require(data.IsValid(), "the lists of the mesh do not fit each other");
}

}  // namespace engine
