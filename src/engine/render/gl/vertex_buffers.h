#pragma once

#include <span>

#include "engine/render/batcher.h"
#include "engine/render/geometry.h"
#include "engine/render/gl/gl_object.h"

namespace engine {

// The vertex attributes, as _vertex.glsl numbers them. The pose takes three.
enum Attribute : uint32_t { POSITION_ATTRIBUTE, NORMAL_ATTRIBUTE, UV_ATTRIBUTE, COLOR_ATTRIBUTE, POSE_ATTRIBUTE };

// Vertices and indices on the graphics card.
class VertexBuffers {
public:
    enum class Usage { Lasting, OneFrame };

    // Both leave it bound.
    void Upload(const Geometry& geometry, Usage usage);
    void Upload(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices);
    void Bind() const;

private:
    void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, Usage usage);

    GlObject _array{GlObject::Kind::VertexArray};
    GlObject _vertices{GlObject::Kind::Buffer};
    GlObject _indices{GlObject::Kind::Buffer};
};

// Feeds an attribute of the bound vertex array from the bound buffer.
void PointAttribute(uint32_t attribute, int floatCount, size_t stride, size_t offset);

}  // namespace engine
