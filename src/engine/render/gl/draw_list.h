#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/geometry.h"

namespace engine {

class Material;
class Mesh;
class Renderer;

// The space that a view-projection matrix sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // It may say yes to a box that lies just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes;
};

// An enabled renderer that has something to draw in this frame.
struct Drawable {
    // Every one there is.
    static std::vector<Drawable> Gather();

    const Renderer* renderer;
    const Material* material;
    Bounds bounds;
    int layer;
    // Settles the order where queue and distance do not. Only drawables with equal materials share one.
    size_t rank;
};

// What one camera draws, culled, sorted and joined into few calls. Equal meshes with equal materials become
// instances of one call. Everything else that is small or changes shape goes, in world space, into one stream, where
// neighbours with equal materials share a call. It knows nothing of GL.
class DrawList {
public:
    struct View {
        Mat4 viewProjection;
        Vec3 position;
        Quat rotation;
        uint32_t layerMask;
        // What the shadow map sees, when there is one.
        std::optional<Mat4> shadowProjection;
    };

    struct Call {
        const Material* material = nullptr;
        // With a mesh, `first` and `count` are a range of Poses. Without, they are one of the stream's indices.
        const Mesh* mesh = nullptr;
        size_t first = 0;
        size_t count = 0;
        bool receivesShadows = false;
        // Each triangle takes its texture from one point (see Mesh::HasOneUvPerFace).
        bool hasOneUvPerFace = false;
    };

    // The first three rows of a matrix.
    using Pose = std::array<Vec4, 3>;

    // What it points at must live until the list has been drawn.
    void Build(const std::vector<Drawable>& drawables, const View& view);

    const std::vector<Call>& Calls() const { return _calls; }
    // Their materials are null.
    const std::vector<Call>& ShadowCalls() const { return _shadowCalls; }
    const std::vector<Pose>& Poses() const { return _poses; }
    const Geometry& Stream() const { return _stream; }

private:
    // In this order, the instances that are seen and those that cast are each one run.
    enum class Role { Seen, SeenAndCasting, Casting };

    struct Item {
        int queue;
        // Minus the distance for what blends, so that the farthest comes first.
        float nearness;
        size_t rank;
        bool receivesShadows;
        bool hasOneUvPerFace;
        // 0 for what cannot be an instance.
        uint64_t meshPrint;
        // What an instance shows: the renderer's rigid mesh or its coarse twin.
        const Mesh* mesh;
        Role role;
        const Drawable* drawable;
    };

    void Cull(const std::vector<Drawable>& drawables, const View& view);
    static Item MakeItem(const Drawable& drawable, Role role, const View& view);
    void AddInstances(std::span<const Item> items);
    void AddToStream(const Item& item, const View& view);

    std::vector<Item> _items;
    std::vector<Call> _calls;
    std::vector<Call> _shadowCalls;
    std::vector<Pose> _poses;
    Geometry _stream;
    std::vector<uint32_t> _castingIndices;
};

}  // namespace engine
