#pragma once

#include "engine/base/maths.h"

namespace engine {

class Camera;

// Where the shadow map lies: just over the part of the ground, at height 0, that a camera sees. It moves in whole
// texels and grows in steps, so that the edges of shadows stay still while the camera follows someone.
struct ShadowFit {
    ShadowFit(const Camera& camera, const Vec3& sunDirection, int mapSize);

    Mat4 viewProjection;
    // The longer side of a texel, in world units.
    float texelSize;
};

}  // namespace engine
