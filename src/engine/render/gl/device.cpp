/*
 * Turns draw lists, skies and 2D batches into GL calls. After BeginFrame has set the state that a
 * frame shares, a camera uploads its list, draws the shadow map if it needs one, sets its own view
 * and then draws its calls. Almost everything drawn goes through Apply, which chooses the program
 * and sets its state, uniforms and textures, and ends in DrawIndices, which also counts it. GL
 * state outlives each call, so the order of the steps matters throughout.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr uint32_t POSE_ROWS = std::tuple_size_v<DrawList::Pose>;
// How far a caster is pushed from the sun for each unit of its slope, in texels.
constexpr float SHADOW_SLOPE_BIAS = 1.5f;

// What the renderers that fill pixels on the processor call themselves.
constexpr std::string_view SOFTWARE_RENDERERS[] = {"llvmpipe", "softpipe", "SwiftShader"};

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // GL gives null when it cannot answer, for instance without a current context; that counts as
    // hardware.
    if (!name) return false;
    const std::string_view renderer(name);
    return std::ranges::any_of(SOFTWARE_RENDERERS, [&](std::string_view software) {
        return renderer.find(software) != std::string_view::npos;
    });
}

void SetEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

void ApplyState(const Shader& shader) {
    // All four are set each time, so nothing that an earlier draw switched by hand leaks into this
    // one.
    SetEnabled(GL_BLEND, shader.transparent);
    SetEnabled(GL_CULL_FACE, !shader.twoSided);
    SetEnabled(GL_DEPTH_TEST, !shader.ignoresDepth);
    // What blends is still hidden by solids, but writes no depth, so it cannot hide what is
    // blended after it.
    glDepthMask(!shader.transparent);
}

void SetUniform(const Program::Property& property, const Vec4& value) {
    if (property.size == 1) glUniform1fv(property.location, 1, &value.x);
    if (property.size == 2) glUniform2fv(property.location, 1, &value.x);
    if (property.size == 3) glUniform3fv(property.location, 1, &value.x);
    if (property.size == 4) glUniform4fv(property.location, 1, &value.x);
}

template <class T>
void FillBuffer(GLenum target, GLuint buffer, std::span<const T> items) {
    glBindBuffer(target, buffer);
    // This replaces the whole store, so draws already queued keep the old contents and the driver
    // need not wait for them.
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

}  // namespace

Device::Device()
    : _isSoftware(IsSoftwareRenderer()),
      _depth(Shader::Find("Anvil/Depth")),
      _flat(Shader::Find("Anvil/Flat")),
      _fill(Shader::Find("Anvil/Fill")) {
    // They run clockwise, which BeginFrame makes the front, so culling keeps both triangles.
    constexpr Vertex2D CORNERS[] = {{{-1, -1}}, {{-1, 1}}, {{1, 1}}, {{1, -1}}};
    _wholeView.Upload(CORNERS, QUAD_INDICES);
}

void Device::BeginFrame() {
    _store.Sweep();
    _stats = {.software = _isSoftware};
    glFrontFace(GL_CW);
    // Equal depths pass too, which GL's default, GL_LESS, would reject.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Colours must come already multiplied by their alpha: half-transparent red is (0.5, 0, 0,
    // 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // What vertices get that bring no normal or pose of their own.
    glVertexAttrib3f(NORMAL_ATTRIBUTE, 0, 0, -1);
    for (uint32_t row = 0; row < POSE_ROWS; ++row)
        glVertexAttrib4f(POSE_ATTRIBUTE + row, row == 0, row == 1, row == 2, 0);
}

void Device::SetView(const ViewUniforms& view) {
    FillBuffer(GL_UNIFORM_BUFFER, _viewBuffer, std::span(&view, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::VIEW_BINDING, _viewBuffer);
}

void Device::Upload(const DrawList& list) {
    // Calls hold places in this stream and in the poses, so a list's calls must be drawn before
    // another list is uploaded.
    _stream.Upload(list.Stream(), VertexBuffers::Usage::OneFrame);
    FillBuffer(GL_ARRAY_BUFFER, _poses, std::span(list.Poses()));
}

void Device::DrawShadowCalls(std::span<const DrawList::Call> calls) {
    if (!Apply(_depth)) return;
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A slope of 2 pushes the depth back by 3, plus two of the smallest depth steps, so that a lit
    // surface does not shadow itself. It is switched off below, or the scene would be pushed too.
    glPolygonOffset(SHADOW_SLOPE_BIAS, 2);
    for (const DrawList::Call& call : calls) Draw(call);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Device::SetShadowMap(const Surface* map) {
    glActiveTexture(GL_TEXTURE0 + Program::SHADOW_UNIT);
    // Null takes the map off its unit before it is drawn into, as GL leaves reading and writing
    // one texture at once undefined.
    glBindTexture(GL_TEXTURE_2D, map ? map->TextureName() : 0);
    // Textures that are made from now on are bound to another unit.
    glActiveTexture(GL_TEXTURE0 + Program::SHADOW_UNIT + 1);
}

void Device::DrawCalls(std::span<const DrawList::Call> calls, LightShadows shadows) {
    for (const DrawList::Call& call : calls) {
        const LightShadows taken = call.receivesShadows ? shadows : LightShadows::None;
        if (Apply(*call.material, taken, nullptr, call.hasOneUvPerFace)) Draw(call);
    }
}

void Device::Flush() {
    glFlush();
}

void Device::DrawSky(const Material& sky) {
    if (!Apply(sky)) return;
    // This must follow Apply, which sets the mask from the shader.
    glDepthMask(GL_FALSE);
    _wholeView.Bind();
    DrawIndices(0, std::size(QUAD_INDICES));
}

void Device::DrawBatches(const Batcher& batcher, const Rect& view, const PixelRect& area) {
    // All batches share one upload, and each draws its own range: after batches of 6 and 12
    // indices, the third starts at 18.
    std::vector<uint32_t> indices;
    for (const auto& batch : batcher.Batches())
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    _flatStream.Upload(batcher.Vertices(), indices);

    size_t first = 0;
    for (const Batcher::Batch& batch : batcher.Batches()) {
        const Material& plain = batch.texture ? _flat : _fill;
        // Until its camera has drawn, a target has no pixels, and would be read as solid black.
        const auto* target = dynamic_cast<const RenderTexture*>(batch.texture.get());
        const bool isBlank = target && _store.SurfaceOf(*target).TextureName() == 0;
        if (!isBlank && Apply(batch.material ? *batch.material : plain, LightShadows::None, batch.texture.get())) {
            // Apply has just set these from the shader, so they are overridden after it. Batches
            // cover one another in their order alone, and without the depth test GL writes no
            // depth either.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            SetScissor(batch.clip ? PixelsOf(*batch.clip, view, area) : area);
            DrawIndices(first, batch.indices.size());
        }
        // A batch that is skipped still takes up its range.
        first += batch.indices.size();
    }
}

bool Device::Apply(const Material& material, LightShadows shadows, const Texture* mainTexture, bool byCorners) {
    // On false nothing has been set and the last draw's program is still in use, so the caller
    // must not draw.
    if (!material.GetShader()) return false;
    const Program& program = _store.ProgramOf(*material.GetShader(), shadows, byCorners);
    if (!program.IsUsable()) return false;
    glUseProgram(program.Name());
    ApplyState(*material.GetShader());
    for (const Program::Property& property : program.Properties()) {
        // A size of 0 marks a texture.
        if (property.size > 0) {
            SetUniform(property, material.GetVector(property.name));
            continue;
        }
        const bool isReplaced = mainTexture && property.name == MAIN_TEXTURE;
        const Texture* texture = isReplaced ? mainTexture : material.GetTexture(property.name).get();
        glActiveTexture(GL_TEXTURE0 + property.textureUnit);
        // Something is bound even when the material has no such texture, or the unit would keep
        // the one from an earlier draw.
        _store.BindTexture(texture ? *texture : _white);
    }
    return true;
}

void Device::Draw(const DrawList::Call& call) {
    // Without a mesh, first and count are a range of indices in the stream; with one, they are the
    // first pose and the number of instances.
    if (!call.mesh) {
        _stream.Bind();
        DrawIndices(call.first, call.count);
        return;
    }
    _store.BuffersOf(*call.mesh).Bind();
    // An attribute reads from the buffer that is bound when it is pointed, so this comes after the
    // mesh's own.
    glBindBuffer(GL_ARRAY_BUFFER, _poses);
    for (uint32_t row = 0; row < POSE_ROWS; ++row) {
        constexpr size_t STRIDE = sizeof(DrawList::Pose);
        // OpenGL ES 3.0 has no first instance to pass to a draw, so the attribute itself starts at
        // the call's first pose.
        PointAttribute(POSE_ATTRIBUTE + row, 4, STRIDE, call.first * STRIDE + row * sizeof(Vec4));
        // The pose moves on once per instance, not per vertex.
        glVertexAttribDivisor(POSE_ATTRIBUTE + row, 1);
    }
    DrawIndices(0, call.mesh->Data().indices.size(), call.count);
}

void Device::DrawIndices(size_t first, size_t count, size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(uint32_t)), static_cast<GLsizei>(instances));
    ++_stats.drawCalls;
    // A mesh of 36 indices drawn 10 times counts as 120 triangles but one draw call.
    _stats.triangles += static_cast<int>(count / 3 * instances);
}

PixelRect PixelsOf(const Rect& part, const Rect& whole, const PixelRect& area) {
    const auto pixelAt = [&](const Vec2& point) {
        // What sticks out of the whole is cut off, and a part wholly outside gets no width or
        // height. The whole must not be empty, as its size divides.
        const Vec2 fraction = glm::clamp((point - whole.Min()) / whole.Size(), 0.0f, 1.0f);
        return glm::ivec2(area.x + RoundToInt(fraction.x * area.width), area.y + RoundToInt(fraction.y * area.height));
    };
    const glm::ivec2 min = pixelAt(part.Min()), max = pixelAt(part.Max());
    // Edges are rounded, not sizes, so neighbours share theirs: thirds of 100 pixels meet at 33
    // and 67, and are 33, 34 and 33 wide.
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine
