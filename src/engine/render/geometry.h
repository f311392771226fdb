#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

struct MeshData;

// The two triangles of four vertices that run round a quad.
inline constexpr uint32_t QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

struct Vertex {
    Vec3 position;
    // Of any length.
    Vec3 normal = UP;
    Vec2 uv;
    // See Color::Packed.
    uint32_t color = 0xFFFFFFFF;
};

// Triangles as the graphics card takes them. Each Append returns the vertices that it added.
struct Geometry {
    void Clear();
    // The mesh must be valid.
    std::span<Vertex> Append(const MeshData& mesh);
    std::span<Vertex> Append(const MeshData& mesh, const Mat4& pose);
    std::span<Vertex> Append(const Geometry& other);
    void AppendIndices(std::span<const uint32_t> added, size_t firstVertex);
    // Joins the last four vertices, which run round a quad.
    void CloseQuad();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// Whether the pose turns a shape inside out.
bool IsMirror(const Mat4& pose);

}  // namespace engine
