#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"
#include "engine/render/gpu_link.h"

namespace engine {

// Which bones move a vertex, and by how much. The weights add up to 1, the largest first.
struct BoneWeights {
    std::array<uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

// Triangles, clockwise seen from the front. Each list of vertex data is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    // Up, when there are none.
    std::vector<Vec3> normals;
    // (0, 0) is the bottom left of a texture.
    std::vector<Vec2> uvs;
    // See Color::Packed. White, when there are none.
    std::vector<uint32_t> colors;
    std::vector<BoneWeights> skin;
    std::vector<uint32_t> indices;
    // For each bone, from the mesh's space into the bone's as it stands at rest.
    std::vector<Mat4> bindPoses;

    // The lists fit each other, and no index or bone is out of range.
    bool IsValid() const;
};

// A shape to draw, slice or collide with. It can be copied and changed at any time; one that is not valid is not
// drawn.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : _data(std::move(data)) {}

    const MeshData& Data() const { return _data; }
    // Call it anew for each change: the call is what makes the renderer notice.
    MeshData& Edit();

    int TriangleCount() const { return static_cast<int>(_data.indices.size() / 3); }
    const Bounds& GetBounds() const { return Derived().bounds; }
    bool IsDrawable() const { return Derived().isDrawable; }
    // Every triangle takes its texture from one point, as a palette's swatches are taken, so that sampling it at the
    // corners shows the same as sampling it at every pixel.
    bool HasOneUvPerFace() const { return Derived().hasOneUvPerFace; }
    // The same for meshes with equal contents, which can therefore be drawn together.
    uint64_t Fingerprint() const { return Derived().fingerprint; }
    const GpuLink& Link() const { return _link; }

    void Describe(Fields& fields) override;

private:
    struct Facts {
        bool isFresh = false;
        bool isDrawable = false;
        bool hasOneUvPerFace = false;
        Bounds bounds;
        uint64_t fingerprint = 0;
    };

    const Facts& Derived() const;

    MeshData _data;
    mutable Facts _facts;
    GpuLink _link;
};

}  // namespace engine
