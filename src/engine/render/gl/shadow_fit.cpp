#include "engine/render/gl/shadow_fit.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The heights between which things are sure to receive shadows.
constexpr float LOWEST = -1.5f;
constexpr float HIGHEST = 6;
// Shadows end at this many times the distance of the ground in the middle of the view, within limits.
constexpr float REACH = 2.2f;
constexpr float MIN_REACH = 40;
constexpr float MAX_REACH = 300;
// How far towards the sun something can be and still cast.
constexpr float CASTER_DISTANCE = 80;
constexpr float GROWTH_STEP = 1.12f;

// The way through a point of the viewport, by the distance in front of the camera.
struct SightLine {
    SightLine(const Camera& camera, const Vec2& point)
        : origin(camera.ViewportToWorldPoint({point, 0})),
          step((camera.ViewportToWorldPoint({point, MAX_REACH}) - origin) / MAX_REACH) {}

    // Where it has come down to that height, or `limit` if that is sooner.
    float DistanceTo(float height, float limit) const {
        if (origin.y <= height) return 0;
        return step.y < 0 ? std::min((height - origin.y) / step.y, limit) : limit;
    }

    Vec3 origin;
    Vec3 step;
};

Bounds SeenGround(const Camera& camera, const Quat& toSunSpace) {
    const float reach = Clamp(SightLine(camera, Vec2(0.5f)).DistanceTo(0, MAX_REACH) * REACH, MIN_REACH, MAX_REACH);
    Bounds bounds;
    for (const float y : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        for (const float x : {0.0f, 1.0f}) {
            const SightLine line(camera, {x, y});
            // What is seen above the horizon, or of ground beyond reach, needs no room.
            if (y > 0 && line.DistanceTo(HIGHEST, reach) >= reach) continue;
            for (const float height : {HIGHEST, LOWEST}) {
                bounds.Add(Rotate(toSunSpace, line.origin + line.step * line.DistanceTo(height, reach)));
            }
        }
    }
    return bounds;
}

float RoundedUp(float size) {
    return std::pow(GROWTH_STEP, std::ceil(std::log(size + 1) / std::log(GROWTH_STEP)));
}

}  // namespace

ShadowFit::ShadowFit(const Camera& camera, const Vec3& sunDirection, int mapSize) {
    // The game's cameras look along +z, so a map turned that way wastes least.
    const Quat toSunSpace = Inverse(LookRotation(sunDirection, FORWARD));
    const Bounds seen = SeenGround(camera, toSunSpace);
    const Vec2 size(RoundedUp(seen.Size().x), RoundedUp(seen.Size().y));
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec2 min = glm::floor((Vec2(seen.Center()) - size / 2.0f) / texel) * texel;
    const Vec2 max = min + size;

    viewProjection = glm::orthoLH_NO(min.x, max.x, min.y, max.y, seen.min.z - CASTER_DISTANCE, seen.max.z + 1) *
                     Compose(Vec3(), toSunSpace, Vec3(1));
    texelSize = std::max(texel.x, texel.y);
}

}  // namespace engine
