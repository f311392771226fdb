/*
 * Creates and deletes GL names by kind, so that each is freed once by its one owner, with the
 * context current.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

namespace engine {

GlObject::GlObject(Kind kind) : _kind(kind) {
    if (kind == Kind::Buffer) glGenBuffers(1, &_name);
    if (kind == Kind::VertexArray) glGenVertexArrays(1, &_name);
    if (kind == Kind::Texture) glGenTextures(1, &_name);
    if (kind == Kind::Renderbuffer) glGenRenderbuffers(1, &_name);
    if (kind == Kind::Framebuffer) glGenFramebuffers(1, &_name);
    if (kind == Kind::Program) _name = glCreateProgram();
}

GlObject& GlObject::operator=(GlObject other) noexcept {
    // `other` leaves with the old name, and its destructor deletes it with the matching kind.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    return *this;
}

GlObject::~GlObject() {
    // Name 0 marks an object that was default-constructed or moved from and owns nothing.
    if (_name == 0) return;
    if (_kind == Kind::Buffer) glDeleteBuffers(1, &_name);
    if (_kind == Kind::VertexArray) glDeleteVertexArrays(1, &_name);
    if (_kind == Kind::Texture) glDeleteTextures(1, &_name);
    if (_kind == Kind::Renderbuffer) glDeleteRenderbuffers(1, &_name);
    if (_kind == Kind::Framebuffer) glDeleteFramebuffers(1, &_name);
    if (_kind == Kind::Program) glDeleteProgram(_name);
}

}  // namespace engine
