/*
 * Records the pose of a body each time it has moved far enough, and draws the records as fading
 * copies. LateUpdate ages the copies, drops the old ones and decides whether to leave another;
 * LeaveCopy stores only meshes, matrices and bounds. ShapeOf turns a record into world vertices
 * when it is first drawn and keeps them for later pictures.
 */
#include "engine/render/effects/after_image_trail.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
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
    for (Copy& copy : _copies) {
        const uint32_t tint = (color * colorOverTime.At(copy.age / duration)).Packed();
        // The tint goes on the vertices just appended, so the kept shape can be used again with
        // another age.
        for (Vertex& vertex : geometry.Append(ShapeOf(copy))) vertex.color = tint;
    }
}

const Geometry& AfterImageTrail::ShapeOf(Copy& copy) {
    if (copy.shape) return *copy.shape;
    Geometry& shape = copy.shape.emplace();
    for (const Part& part : copy.parts) {
        if (part.isSkinned) {
            SkinnedMeshRenderer::AppendSkinned(*part.mesh, part.bones, shape);
        } else {
            shape.Append(part.mesh->Data(), part.bones.front());
        }
    }
    // Sizes the copy about the node's position, along the world's axes: with origin 3 and factor
    // 2, a vertex at 4 moves to 5.
    for (Vertex& vertex : shape.vertices) vertex.position = copy.origin + (vertex.position - copy.origin) * copy.factor;
    copy.parts.clear();
    return shape;
}

void AfterImageTrail::Awake() {
    SetMaterial(LoadBuiltIn<Material>(MATERIAL));
}

void AfterImageTrail::OnDisable() {
    Renderer::OnDisable();
    _copies.clear();
    // Otherwise enabling it again elsewhere would count the jump as movement and leave a copy.
    _lastPosition.reset();
}

void AfterImageTrail::LateUpdate() {
    for (Copy& copy : _copies) copy.age += Time::Delta();
    while (!_copies.empty() && _copies.front().age >= duration) _copies.pop_front();

    // The position is renewed only when a copy is left, so slow steps add up: at 0.04 a tick and a
    // minimum of 0.1, the third tick leaves one. The first tick merely records where the body is.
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
    copy.origin = node.Position();
    copy.factor = scale * node.LocalScale();
    Bounds bounds;
    const auto isShown = [](const auto* part) {
        return part && part->IsActiveAndEnabled() && part->GetMesh() && part->GetMesh()->IsDrawable();
    };
    if (const auto* rigid = node.Get<MeshRenderer>(); isShown(rigid)) {
        copy.parts.push_back({rigid->GetMesh(), {node.WorldMatrix()}, false});
        bounds.Add(rigid->WorldBounds());
    }
    for (const SkinnedMeshRenderer* skinned : node.GetAllInChildren<SkinnedMeshRenderer>()) {
        if (!isShown(skinned)) continue;
        copy.parts.push_back({skinned->GetMesh(), skinned->BoneMatrices(), true});
        bounds.Add(skinned->WorldBounds());
    }
    if (bounds.IsEmpty()) return;
    // The same scaling as in ShapeOf, so the bounds fit the drawn shape. Adding both corners keeps
    // them in order even if a negative factor swaps them.
    for (const Vec3& corner : {bounds.min, bounds.max})
        copy.bounds.Add(copy.origin + (corner - copy.origin) * copy.factor);
}

}  // namespace engine
