/*
 * Converts points between world, viewport and screen, and builds the matrices a picture is drawn
 * with. HalfExtent gives what is seen at a depth and ScreenRect the area covered; the aspect ratio
 * comes from the latter, so a change to either reaches both the conversions and the projection.
 * While enabled, a camera stands in RenderWorld's list, where Main looks for it.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/fields.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

constexpr int LAYER_COUNT = 32;
// Keeps a point in the camera's own plane from dividing by zero.
constexpr float MIN_EXTENT = 1e-6f;

// Nothing when the content does not have the field.
std::optional<uint32_t> ReadLayers(Fields& fields, std::string_view name) {
    Value layers;
    fields(name, layers);
    if (layers.IsNull()) return std::nullopt;
    uint32_t mask = 0;
    for (const Value& layer : layers.AsList()) {
        if (layer.AsInt() < 0 || layer.AsInt() >= LAYER_COUNT) layer.Fail("a layer is a number from 0 to 31");
        // Unsigned, because layer 31 reaches the top bit. Layers 0 and 3 give 1 + 8 = 9; an empty
        // list gives 0, which is not the same as a missing field.
        mask |= 1u << layer.AsInt();
    }
    return mask;
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Use<RenderWorld>().cameras) {
        if (camera && camera->isMain) return camera;
    }
    return nullptr;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 seen = Rotate(Inverse(GetNode().Rotation()), world - GetNode().Position());
    Vec2 half = HalfExtent(seen.z);
    // Only a depth near zero is replaced. Behind a perspective camera the extent is negative, so
    // such a point comes out mirrored through the centre, and callers must look at z to tell.
    if (std::abs(half.y) < MIN_EXTENT) half = Vec2(MIN_EXTENT);
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return GetNode().Position() + Rotate(GetNode().Rotation(), seen);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Rect rect = ScreenRect();
    return {rect.Min() + Vec2(point) * rect.Size(), point.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Rect rect = ScreenRect();
    return ViewportToWorldPoint({(Vec2(screen) - rect.Min()) / rect.Size(), screen.z});
}

Camera::Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    // Two depths under the same screen point give the direction for both projections: parallel
    // rays when orthographic, spreading ones in perspective.
    const Vec3 origin = ScreenToWorldPoint({screen, nearPlane});
    return {origin, Normalized(ScreenToWorldPoint({screen, farPlane}) - origin)};
}

Rect Camera::ScreenRect() const {
    const Vec2 whole = target ? target->Size() : Screen::Size();
    // At least one unit each way, since Aspect and ScreenToWorldPoint divide by this size.
    const Vec2 size = glm::max(viewport.Size() * whole, Vec2(1));
    return {viewport.x * whole.x, viewport.y * whole.y, size.x, size.y};
}

float Camera::Aspect() const {
    const Rect rect = ScreenRect();
    return rect.width / rect.height;
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(GetNode().Rotation());
    // The rotation applies before the translation, so the negated position has to be rotated too.
    return Compose(Rotate(back, -GetNode().Position()), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::HalfExtent(float distance) const {
    // With 60 degrees at distance 10, tan(30°) * 10 is about 5.77. An orthographic height ignores
    // the distance.
    const float height = orthographic ? orthographicSize : std::tan(fieldOfView * DEG_TO_RAD / 2) * distance;
    return {height * Aspect(), height};
}

void Camera::Describe(Fields& fields) {
    fields("isMain", isMain);
    fields("orthographic", orthographic);
    fields("fieldOfView", fieldOfView);
    fields("orthographicSize", orthographicSize);
    fields("nearPlane", nearPlane);
    fields("farPlane", farPlane);
    fields("layerMask", layerMask);
    fields("order", order);
    Vec4 area(viewport.Min(), viewport.Size());
    fields("viewport", area);
    viewport = {area.x, area.y, area.z, area.w};
    fields.Choice("clearMode", clearMode, {"sky", "color", "depth"});
    fields("clearColor", clearColor);
    if (!fields.IsReading()) return;

    // `layers` replaces the mask before `exceptLayers` takes bits away: [0, 1] without [1] is 3 &
    // ~2 = 1.
    layerMask = ReadLayers(fields, "layers").value_or(layerMask);
    layerMask &= ~ReadLayers(fields, "exceptLayers").value_or(0);
    // A perspective projection cannot start at depth zero; an orthographic one may even start
    // behind the camera.
    fields.Require(nearPlane < farPlane && (orthographic || nearPlane > 0), "the camera's planes are out of order");
}

void Camera::OnEnable() {
    Use<RenderWorld>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<RenderWorld>().cameras, this);
}

}  // namespace engine
