#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/render/mesh.h"

namespace engine {

// How the faces that a cut lays open are painted.
struct CapPaint {
    // For a vertex at `position`, which lies at `onFace` when its face is stretched over the unit square.
    std::function<Vec2(const Vec2& onFace, const Vec3& position)> textureCoordinate;
    // The mean of the rim's when left out.
    std::optional<Color> color;
};

struct MeshHalf {
    MeshData data;
    float volume = 0;
    // Of that volume.
    Vec3 center;
};

// Cuts a valid, closed mesh by a plane into two closed ones, first the one that the normal points to. Nothing when
// either would be a mere shaving. Each outline in the plane is capped on its own, so a ring's hole is covered.
std::optional<std::array<MeshHalf, 2>> CutMesh(const MeshData& mesh, const Vec3& normal, const Vec3& point,
                                               const CapPaint& paint);

}  // namespace engine
