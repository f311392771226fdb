/*
 * Gathers 2D triangles into batches that share a texture, clip and material. All vertices go into
 * one array, and each batch holds indices into it. A new shape may join an earlier batch only if
 * it overlaps nothing in the unlike batches after it, so that what covers what stays the same.
 * Shapes wholly outside the view or clip are dropped before anything is stored.
 */
#include "engine/render/batcher.h"

#include <algorithm>

#include "engine/render/geometry.h"
#include "engine/render/material.h"

namespace engine {
namespace {

Rect Spanning(const Vec2& min, const Vec2& max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect BoxAround(std::span<const Vertex2D> vertices) {
    Vec2 min = vertices.front().position, max = min;
    for (const Vertex2D& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Spanning(min, max);
}

bool Overlap(const Batcher::Batch& batch, const Rect& box) {
    // The extent is a quick first test. It also spans the gaps between pieces, so two pieces in
    // opposite corners need the closer look.
    return batch.extent.Overlaps(box) &&
           std::ranges::any_of(batch.pieces, [&box](const Rect& piece) { return piece.Overlaps(box); });
}

uint64_t FingerprintOf(const std::shared_ptr<Material>& material) {
    return material ? material->Fingerprint() : 0;
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Spans of 0 to 2 and 5 to 6 would give a width of -3; it becomes 0, which callers can read as
    // empty.
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0));
    return {min.x, min.y, size.x, size.y};
}

void Batcher::Add(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                  const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material) {
    if (indices.empty()) return;
    // This also catches indices without any vertices, so BoxAround can rely on there being a first
    // one.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("the indices do not fit the vertices");
    }
    Batch* batch = BatchFor(vertices, texture, material);
    if (!batch) return;
    // Taken before the vertices are appended: with 8 stored already, index 2 becomes 10.
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const uint32_t index : indices) batch->indices.push_back(first + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void Batcher::AddQuads(std::span<const Vertex2D> vertices, const std::shared_ptr<Texture>& texture,
                       const std::shared_ptr<Material>& material) {
    std::vector<uint32_t> indices;
    indices.reserve(vertices.size() / 4 * std::size(QUAD_INDICES));
    // A remainder of fewer than four vertices gets no indices.
    for (uint32_t first = 0; first + 4 <= vertices.size(); first += 4) {
        for (const uint32_t corner : QUAD_INDICES) indices.push_back(first + corner);
    }
    Add(vertices, indices, texture, material);
}

Batcher::Batch* Batcher::BatchFor(std::span<const Vertex2D> vertices, const std::shared_ptr<Texture>& texture,
                                  const std::shared_ptr<Material>& material) {
    const Rect whole = BoxAround(vertices);
    const Rect box = Intersection(whole, _clip ? Intersection(*_clip, _view) : _view);
    if (!(box.width > 0 && box.height > 0)) return nullptr;

    Batch* found = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend() && !found; ++batch) {
        const bool isAlike = batch->texture == texture && batch->clip == _clip &&
                             FingerprintOf(batch->material) == FingerprintOf(material);
        // A match ends the search without an overlap test, since indices appended to the same
        // batch keep their order.
        if (isAlike) found = &*batch;
        if (!isAlike && Overlap(*batch, box)) break;
    }
    // The extent starts as the box itself, so that the union below does not take in the origin.
    if (!found) found = &_batches.emplace_back(Batch{texture, material, _clip, {}, {}, box});
    found->pieces.push_back(box);
    found->extent = Spanning(glm::min(found->extent.Min(), box.Min()), glm::max(found->extent.Max(), box.Max()));
    return found;
}

}  // namespace engine
