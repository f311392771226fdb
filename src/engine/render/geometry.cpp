/*
 * Gathers triangles from many sources into one list of vertices and one of indices. Each Append
 * adds vertices first, then shifts the incoming indices by the number already there; the one with
 * a pose then moves what was just added. The returned spans look into the vector, so they hold
 * only until it next grows.
 */
#include "engine/render/geometry.h"

#include <glm/mat3x3.hpp>

#include "engine/render/mesh.h"

namespace engine {

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

std::span<Vertex> Geometry::Append(const MeshData& mesh) {
    const size_t first = vertices.size();
    vertices.resize(first + mesh.positions.size());
    const std::span added = std::span(vertices).subspan(first);
    for (size_t i = 0; i < added.size(); ++i) {
        added[i].position = mesh.positions[i];
        if (!mesh.normals.empty()) added[i].normal = mesh.normals[i];
        if (!mesh.uvs.empty()) added[i].uv = mesh.uvs[i];
        if (!mesh.colors.empty()) added[i].color = mesh.colors[i];
    }
    AppendIndices(mesh.indices, first);
    return added;
}

std::span<Vertex> Geometry::Append(const MeshData& mesh, const Mat4& pose) {
    const size_t firstIndex = indices.size();
    const std::span added = Append(mesh);

    // The cofactors keep normals upright on a surface that is scaled unevenly.
    const glm::mat3 axes(pose);
    // Scaled by 2 along x, a normal (1, 1, 0) becomes (1, 2, 0), still square to the surface line
    // (1, -1, 0), which becomes (2, -1, 0).
    glm::mat3 forNormals(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    // A mirror reverses both the cofactors' normals and the winding, so both are turned back.
    if (IsMirror(pose)) {
        forNormals = -forNormals;
        for (size_t i = firstIndex; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    }
    const Vec3 origin(pose[3]);
    for (Vertex& vertex : added) {
        vertex.position = axes * vertex.position + origin;
        vertex.normal = forNormals * vertex.normal;
    }
    return added;
}

std::span<Vertex> Geometry::Append(const Geometry& other) {
    const size_t first = vertices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    AppendIndices(other.indices, first);
    return std::span(vertices).subspan(first);
}

void Geometry::AppendIndices(std::span<const uint32_t> added, size_t firstVertex) {
    const size_t first = indices.size();
    indices.insert(indices.end(), added.begin(), added.end());
    for (uint32_t& index : std::span(indices).subspan(first)) index += static_cast<uint32_t>(firstVertex);
}

void Geometry::CloseQuad() {
    // There must be at least four vertices; with 10, this adds 6, 7, 8 and 6, 8, 9.
    AppendIndices(QUAD_INDICES, vertices.size() - 4);
}

bool IsMirror(const Mat4& pose) {
    // The determinant of the axes: one flipped axis makes it negative, two cancel out, and a flat
    // pose gives 0.
    return glm::dot(glm::cross(Vec3(pose[0]), Vec3(pose[1])), Vec3(pose[2])) < 0;
}

}  // namespace engine
