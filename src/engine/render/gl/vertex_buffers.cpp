/*
 * Puts vertices and indices into GL buffers and records in a vertex array how the attributes are
 * laid out, so that Bind alone restores it all for drawing. Both uploads fill the buffers first
 * and point the attributes afterwards, because an attribute takes whichever array buffer is bound
 * at that moment.
 */
#include "engine/render/gl/vertex_buffers.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

void PointColor(size_t stride, size_t offset) {
    glEnableVertexAttribArray(COLOR_ATTRIBUTE);
    // The four bytes are normalized, so 255 reaches the shader as 1.
    glVertexAttribPointer(COLOR_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

void VertexBuffers::Upload(const Geometry& geometry, Usage usage) {
    Fill(std::as_bytes(std::span(geometry.vertices)), geometry.indices, usage);
    PointAttribute(POSITION_ATTRIBUTE, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(NORMAL_ATTRIBUTE, 3, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(UV_ATTRIBUTE, 2, sizeof(Vertex), offsetof(Vertex, uv));
    PointColor(sizeof(Vertex), offsetof(Vertex, color));
}

void VertexBuffers::Upload(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
    Fill(std::as_bytes(vertices), indices, Usage::OneFrame);
    // With two floats given, GL fills in 0 for z and 1 for w.
    PointAttribute(POSITION_ATTRIBUTE, 2, sizeof(Vertex2D), offsetof(Vertex2D, position));
    PointAttribute(UV_ATTRIBUTE, 2, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    PointColor(sizeof(Vertex2D), offsetof(Vertex2D, color));
}

void VertexBuffers::Bind() const {
    glBindVertexArray(_array);
}

void VertexBuffers::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, Usage usage) {
    const GLenum hint = usage == Usage::Lasting ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The vertex array remembers the index buffer bound while it is current, so it has to be bound
    // first.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), hint);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), hint);
}

void PointAttribute(uint32_t attribute, int floatCount, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // With a buffer bound, the pointer counts as a byte offset into it.
    glVertexAttribPointer(attribute, floatCount, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace engine
