#include "engine/render/effects/after_image_trail.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Its queue comes before that of any body, so a copy never covers the body that left it.
constexpr std::string_view MATERIAL = "mat/after_image";

}  // namespace

Bounds AfterImageTrail::WorldBounds() const {
    Bounds bounds;
    for (const Copy& copy : _copies) bounds.Add(copy.bounds);
    return bounds;
}

void AfterImageTrail::AppendGeometry(Geometry& geometry, const Quat&) const {
    for (const Copy& copy : _copies) {
        const uint32_t tint = (color * colorOverTime.At(copy.age / duration)).Packed();
        for (Vertex& vertex : geometry.Append(copy.shape)) vertex.color = tint;
    }
}

void AfterImageTrail::Awake() {
    SetMaterial(LoadBuiltIn<Material>(MATERIAL));
}

void AfterImageTrail::OnDisable() {
    Renderer::OnDisable();
    _copies.clear();
    _lastPosition.reset();
}

void AfterImageTrail::LateUpdate() {
    for (Copy& copy : _copies) copy.age += Time::Delta();
    while (!_copies.empty() && _copies.front().age >= duration) _copies.pop_front();

    if (_lastPosition && !HasMovedFrom(*_lastPosition)) return;
    if (_lastPosition) LeaveCopy();
    _lastPosition = GetNode().Position();
}

bool AfterImageTrail::HasMovedFrom(const Vec3& position) const {
    const Vec3 now = GetNode().Position();
    if (glm::distance(position, now) < minDistance) return false;
    const Camera* camera = Camera::Main();
    return !camera || glm::distance(Vec2(camera->WorldToScreenPoint(position)),
                                    Vec2(camera->WorldToScreenPoint(now))) >= minPixelDistance;
}

void AfterImageTrail::LeaveCopy() {
    const Node& node = GetNode();
    Copy& copy = _copies.emplace_back();
    const auto capture = [&copy](const Renderer* part) {
        if (part && part->IsActiveAndEnabled()) part->AppendGeometry(copy.shape, IDENTITY);
    };
    capture(node.Get<MeshRenderer>());
    for (const Renderer* part : node.GetAllInChildren<SkinnedMeshRenderer>()) capture(part);

    const Vec3 origin = node.Position();
    const Vec3 factor = scale * node.LocalScale();
    for (Vertex& vertex : copy.shape.vertices) {
        vertex.position = origin + (vertex.position - origin) * factor;
        copy.bounds.Add(vertex.position);
    }
}

}  // namespace engine
