/*
 * Keeps an actor, the simulation's record of a node, in line with that node. Refresh gathers the
 * body and colliders again when the actor is marked, then compares layer and pose version with
 * those it last saw. What it finds is left in flags on the actor, and ReadPose takes over the pose
 * and the world bounds.
 */
#include "engine/physics/simulation/actor.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

void GatherComponents(Actor& actor) {
    // Everything is cleared before the node is tested, so an actor whose node is gone ends up
    // without body or colliders.
    actor.body = nullptr;
    actor.group = 0;
    actor.passedLayers = 0;
    actor.colliders.clear();
    actor.localBounds = {};
    if (!actor.node) return;
    for (const auto& component : actor.node->Components()) {
        auto* body = dynamic_cast<Body*>(component.get());
        if (body && body->IsActiveAndEnabled()) {
            actor.body = body;
            actor.group = body->Group();
            actor.passedLayers = body->PassedLayers();
        }
    }
    for (Collider* collider : EnabledColliders(*actor.node)) {
        actor.colliders.push_back(collider);
        actor.localBounds.Add(collider->Shape().bounds);
    }
}

bool BelongsTo(const Actor& part, const Node& whole) {
    // Either the part's node lies under the other, or one of its colliders names that node as its
    // wielder.
    return part.node->IsUnder(whole) ||
           std::ranges::any_of(part.colliders, [&](const auto& collider) { return collider->Wielder() == &whole; });
}

}  // namespace

void Actor::Refresh() {
    if (needsRebuilding) GatherComponents(*this);
    // Has to come before the lines below, which use the node without a test.
    if (IsEmpty()) return;

    // A new layer can mean other rules, so the actor starts afresh. The flag is only added to,
    // which keeps a request made by OnEnable.
    startsAfresh |= layer != node->Layer();
    layer = node->Layer();
    wasMoved = needsRebuilding || poseVersion != node->PoseVersion();
    if (!wasMoved) return;
    // Saved first because ReadPose overwrites it. A changed scale asks for rebuilding, while a
    // mere move or turn does not.
    const Vec3 oldScale = pose.scale;
    ReadPose();
    needsRebuilding |= pose.scale != oldScale;
}

void Actor::ReadPose() {
    pose = {node->Position(), node->Rotation(), node->WorldScale()};
    poseVersion = node->PoseVersion();
    bounds = localBounds.Transformed(node->WorldMatrix());
}

bool Actor::IsRelatedTo(const Actor& other) const {
    return BelongsTo(*this, *other.node) || BelongsTo(other, *node);
}

std::vector<Collider*> EnabledColliders(const Node& node) {
    std::vector<Collider*> colliders;
    for (const auto& component : node.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        // Asking for the shape builds it if need be, so the meshes may be read here.
        if (!collider->Shape().points.empty()) colliders.push_back(collider);
    }
    return colliders;
}

}  // namespace engine
