/*
 * Turns a shader's two sources into a linked GL program for one kind of shadow, then records which
 * uniforms a material may set. The constructor attaches both stages, links them, and looks up
 * uniforms when the link succeeded. The lookup also hands out texture units, so whoever draws has
 * to bind each texture to the unit stored in its property.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

constexpr int MAX_TEXT = 2048;

void AttachStage(GLuint program, GLenum stage, const Shader& shader, LightShadows shadows, bool byCorners) {
    // The version line has to come first in GLSL, so the defines follow it and the shader's own
    // text comes last. Soft shadows with `byCorners` give SHADOWS 2 and PALETTE 1.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n#define SHADOWS {}\n#define PALETTE {}\n{}",
                    static_cast<int>(shadows), byCorners ? 1 : 0,
                    stage == GL_VERTEX_SHADER ? shader.vertexSource : shader.fragmentSource);
    const char* text = source.c_str();
    const GLuint compiled = glCreateShader(stage);
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char reason[MAX_TEXT] = {};
        glGetShaderInfoLog(compiled, MAX_TEXT, nullptr, reason);
        LogError("the shader {} does not compile: {}", shader.Name(), reason);
    }
    glAttachShader(program, compiled);
    // GL only marks the stage for deletion while it is attached, so the program can still link
    // with it.
    glDeleteShader(compiled);
}

int SizeOf(GLenum type) {
    switch (type) {
        case GL_SAMPLER_2D:
            return 0;
        case GL_FLOAT_VEC2:
            return 2;
        case GL_FLOAT_VEC3:
            return 3;
        case GL_FLOAT_VEC4:
            return 4;
        default:
            return 1;
    }
}

}  // namespace

Program::Program(const Shader& shader, LightShadows shadows, bool byCorners) {
    AttachStage(_program, GL_VERTEX_SHADER, shader, shadows, byCorners);
    AttachStage(_program, GL_FRAGMENT_SHADER, shader, shadows, byCorners);
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    _isUsable = isLinked;
    if (_isUsable) {
        FindUniforms();
        return;
    }
    char reason[MAX_TEXT] = {};
    glGetProgramInfoLog(_program, MAX_TEXT, nullptr, reason);
    LogError("the shader {} does not link: {}", shader.Name(), reason);
}

void Program::FindUniforms() {
    // glUniform1i writes to the program in use, so this must come before the units are set.
    glUseProgram(_program);
    const GLuint view = glGetUniformBlockIndex(_program, "View");
    if (view != GL_INVALID_INDEX) glUniformBlockBinding(_program, view, VIEW_BINDING);
    glUniform1i(glGetUniformLocation(_program, "uShadowMap"), SHADOW_UNIT);

    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    // Counting starts at the shadow map's unit 0, so the first material texture gets unit 1 and
    // the second unit 2.
    int lastUnit = SHADOW_UNIT;
    for (GLint i = 0; i < count; ++i) {
        char name[MAX_TEXT] = {};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, MAX_TEXT, nullptr, &length, &type, name);
        if (name[0] != '_') continue;
        Property property{name, glGetUniformLocation(_program, name), SizeOf(type)};
        if (property.size == 0) {
            property.textureUnit = ++lastUnit;
            glUniform1i(property.location, property.textureUnit);
        }
        _properties.push_back(std::move(property));
    }
}

}  // namespace engine
