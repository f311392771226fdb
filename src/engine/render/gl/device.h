#pragma once

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/gpu_store.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

// The block "View" of content/shaders/_view.glsl, which explains it.
struct ViewUniforms {
    Mat4 viewProjection{1};
    Mat4 shadowMatrix{1};
    Vec4 eye;
    Vec4 toSun;
    Color sunColor;
    Color ambientAbove;
    Color ambientBelow;
    Vec4 shadowTexel;
    Vec4 localSpace{0, 0, 1, 1};
};

// Turns draw lists and batches into GL calls on whatever surface is bound, and counts them.
class Device {
public:
    Device();

    // Frees what is no longer needed and starts the counts again.
    void BeginFrame();
    FrameStats& Stats() { return _stats; }
    // Whether the pixels are filled by the processor rather than by a graphics card.
    bool IsSoftware() const { return _isSoftware; }
    GpuStore& Store() { return _store; }

    void SetView(const ViewUniforms& view);
    // Comes before the calls of that list are drawn.
    void Upload(const DrawList& list);
    void DrawShadowCalls(std::span<const DrawList::Call> calls);
    void SetShadowMap(const Surface* map);
    void DrawCalls(std::span<const DrawList::Call> calls, LightShadows shadows);
    // Hands what has been drawn so far to the graphics card, which may start on it.
    void Flush();
    // Fills what is still empty.
    void DrawSky(const Material& sky);
    // `view` is the part of the batcher's space that fills `area`, which is bound.
    void DrawBatches(const Batcher& batcher, const Rect& view, const PixelRect& area);

private:
    // False when there is nothing to draw with. `mainTexture` takes the place of the material's.
    bool Apply(const Material& material, LightShadows shadows = LightShadows::None,
               const Texture* mainTexture = nullptr, bool byCorners = false);
    void Draw(const DrawList::Call& call);
    void DrawIndices(size_t first, size_t count, size_t instances = 1);

    bool _isSoftware;
    GpuStore _store;
    FrameStats _stats;
    GlObject _viewBuffer{GlObject::Kind::Buffer};
    GlObject _poses{GlObject::Kind::Buffer};
    VertexBuffers _stream;
    VertexBuffers _flatStream;
    VertexBuffers _wholeView;
    Texture _white{Picture(1, 1, WHITE), {.smooth = false}};
    Material _depth;
    Material _flat;
    Material _fill;
};

// The pixels of `area` that show `part` when `whole` fills it.
PixelRect PixelsOf(const Rect& part, const Rect& whole, const PixelRect& area);

}  // namespace engine
