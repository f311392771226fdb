#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

struct MeshData;

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    // See Color::Packed.
    uint32_t color = 0xFFFFFFFF;
};

// Triangles as the graphics card takes them.
struct Geometry {
    void Clear();
    // Adds a valid mesh, moved by `pose`.
    void Append(const MeshData& mesh, const Mat4& pose);
    // Joins the last four vertices, which run round a quad.
    void CloseQuad();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace engine
