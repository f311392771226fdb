#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Body;
class Collider;
class Solid;

// What the simulation keeps for a node that has an enabled body or collider.
struct Actor {
    struct Pose {
        Vec3 position;
        Quat rotation = IDENTITY;
        Vec3 scale{1};

        Mat4 Matrix() const { return Compose(position, rotation, scale); }
        bool operator==(const Pose&) const = default;
    };

    explicit Actor(Node& target) : node(&target) {}

    // Catches up with whatever was done to the node since the last step.
    void Refresh();
    void ReadPose();
    bool IsEmpty() const { return !body && colliders.empty(); }
    // One hangs under the other, or is wielded by it.
    bool IsRelatedTo(const Actor& other) const;

    Handle<Node> node;
    Handle<Body> body;
    std::vector<Handle<Collider>> colliders;
    int layer = 0;
    // The body's, or 0.
    uint64_t group = 0;
    uint32_t passedLayers = 0;
    // Names the actor in contacts.
    uint64_t serial = 0;

    Pose pose;
    uint32_t poseVersion = 0;
    // Round all its colliders: in the node's space, and in the world.
    Bounds localBounds;
    Bounds bounds;

    // Its components, their settings or its scale have changed.
    bool needsRebuilding = true;
    // It gets a new serial, so that its contacts end and those that still hold begin again.
    bool startsAfresh = true;
    // By something other than the simulation.
    bool wasMoved = false;
    // Where a sensor was at the last step, unless it has not travelled from there.
    std::optional<Pose> sweepStart;
    // Owned by the SolidWorld.
    Solid* solid = nullptr;
};

using Actors = std::vector<std::unique_ptr<Actor>>;

// Those without a shape are left out.
std::vector<Collider*> EnabledColliders(const Node& node);

}  // namespace engine
