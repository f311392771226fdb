#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

class Camera;
class Material;
class Texture;

struct Vertex2D {
    Vec2 position;
    Vec2 uv;
    // See Color::Packed.
    uint32_t color = 0xFFFFFFFF;
};

// Without area when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

// Collects flat triangles, each over those before it, and sorts them into few draw calls: a piece joins an earlier
// one with the same texture, material and clip when nothing drawn between them overlaps it. What lies wholly outside
// the view or the clip is dropped. Triangles show from both sides.
class Batcher {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
        std::optional<Rect> clip;
        std::vector<uint32_t> indices;
        // The boxes of its pieces, and one around them all.
        std::vector<Rect> pieces;
        Rect extent;
    };

    explicit Batcher(const Rect& view) : _view(view) {}

    // Holds for what is added from now on. In the same space as the vertices.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    // `texture` takes the place of the material's main texture; with neither, it is white. Without a material the
    // result is the texture times the vertex colour.
    void Add(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
             const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material = nullptr);
    // Four vertices for each quad, in order round it.
    void AddQuads(std::span<const Vertex2D> vertices, const std::shared_ptr<Texture>& texture,
                  const std::shared_ptr<Material>& material = nullptr);

    // A material's shader is also told where each pixel lies in a space of the painter's choosing, such as the
    // canvas's own units: (position - origin) / unit. It holds for the whole batcher.
    void SetLocalSpace(const Vec2& origin, const Vec2& unit) { _localSpace = Vec4(origin, unit); }
    const Vec4& LocalSpace() const { return _localSpace; }

    const std::vector<Vertex2D>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    // Null when the piece cannot be seen.
    Batch* BatchFor(std::span<const Vertex2D> vertices, const std::shared_ptr<Texture>& texture,
                    const std::shared_ptr<Material>& material);

    Rect _view;
    std::optional<Rect> _clip;
    Vec4 _localSpace{0, 0, 1, 1};
    std::vector<Vertex2D> _vertices;
    std::vector<Batch> _batches;
};

// Whatever draws flat: a canvas, a developer overlay. RenderWorld::AddPainter puts it on the screen.
class Painter {
public:
    // Over everything else.
    static constexpr int OVERLAY_ORDER = 1'000'000;

    // With a camera, which is orthographic and looks along +z, positions are the world's x and y, and they are drawn
    // right after that camera's own picture. With none they are screen points, drawn after every camera.
    virtual Camera* PaintedBy() const { return nullptr; }
    // Among the painters of one camera, or of none, a higher number goes on top.
    virtual int PaintOrder() const { return 0; }
    // Called once for each picture, between ticks, with a batcher of its own. It must not change the scene.
    virtual void Paint(Batcher& batcher) = 0;

protected:
    ~Painter() = default;
};

}  // namespace engine
