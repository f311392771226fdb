#pragma once

#include <cstdint>
#include <utility>

namespace engine {

// Owns one GL object, and reads as its name.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject other) noexcept;
    ~GlObject();

    operator uint32_t() const { return _name; }

private:
    Kind _kind = Kind::Buffer;
    uint32_t _name = 0;
};

}  // namespace engine
