#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/engine.h"

namespace engine {

class Collider;
class ContactList;
class LayerRules;
class Node;
class SolidWorld;
struct Actor;

// Moves the bodies and reports contacts, once a tick, after animation. Solid contacts report their beginning, every
// further tick and their end, and need a movable body on one side. Sensors report beginning and end, need no body,
// and are swept from one tick's pose to the next. Nothing happens while the time scale is 0. The layers' rules come
// from content/physics.yaml.
class Physics : public Service {
public:
    static constexpr float GRAVITY = 9.81f;

    Physics();
    ~Physics() override;

    // The enabled colliders on those layers (one bit for each) that reach into the sphere, as they stand now.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask);

private:
    friend class Body;
    friend class Collider;

    // The node's colliders or its body have changed.
    Actor& Notice(Node& node);
    void Step(Phase phase) override;
    void RefreshActors();

    std::shared_ptr<const LayerRules> _rules;
    // Oldest first. Everything is walked in this order, so that a run replays exactly.
    std::vector<std::unique_ptr<Actor>> _actors;
    std::unordered_map<uint64_t, Actor*> _actorsByNode;
    uint64_t _lastSerial = 0;
    std::unique_ptr<SolidWorld> _solids;
    std::unique_ptr<ContactList> _contacts;
};

}  // namespace engine
