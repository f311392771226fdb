/*
 * Keeps one actor for each node that has reported a collider or a body, and runs the simulation
 * over them. Notice only creates or marks an actor; the changes are taken in by RefreshActors at
 * the start of the next step. Solids then advance, sensors are swept, and the contact list both
 * have been given is delivered last.
 */
#include "engine/physics/physics.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_rules.h"
#include "engine/physics/simulation/actor.h"
#include "engine/physics/simulation/contact_list.h"
#include "engine/physics/simulation/convex.h"
#include "engine/physics/simulation/sensors.h"
#include "engine/physics/simulation/solid_world.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

std::shared_ptr<const LayerRules> LoadRules() {
    if (auto rules = LoadBuiltIn<LayerRules>(LayerRules::ADDRESS)) return rules;
    LogError("the physics layers are missing, so nothing collides");
    // Empty rules leave every mask at 0, so the rest can run without testing for null.
    return std::make_shared<LayerRules>();
}

}  // namespace

Physics::Physics()
    : _rules(LoadRules()), _solids(std::make_unique<SolidWorld>(*_rules)), _contacts(std::make_unique<ContactList>()) {}

Physics::~Physics() = default;

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask) {
    // The sphere is handled as a single point with `radius` as the reach of the touch test. The
    // box around it first rules out colliders that are too far away, which spares them the
    // costlier test.
    const Bounds reach{center - radius, center + radius};
    const Convex point{{&center, 1}};
    std::vector<Collider*> found;
    for (const auto& actor : Use<Physics>()._actors) {
        const Node* node = actor->node;
        if (!node || !LayerRules::HasLayer(layerMask, node->Layer())) continue;
        for (Collider* collider : EnabledColliders(*node)) {
            const ColliderShape& shape = collider->Shape();
            const Mat4& matrix = node->WorldMatrix();
            if (!shape.bounds.Transformed(matrix).Intersects(reach)) continue;
            if (FindTouch(point, shape, matrix, radius)) found.push_back(collider);
        }
    }
    return found;
}

Actor& Physics::Notice(Node& node) {
    // The reference is to the map's own slot, which starts as null for a new node, so the
    // assignment below also files the actor in the map.
    Actor*& actor = _actorsByNode[Handle(&node).Id()];
    if (!actor) actor = _actors.emplace_back(std::make_unique<Actor>(node)).get();
    actor->needsRebuilding = true;
    return *actor;
}

void Physics::Step(Phase phase) {
    if (phase != Phase::Physics || Time::Delta() <= 0) return;
    RefreshActors();
    _solids->Advance(Time::Delta(), *_contacts);
    SweepSensors(_actors, *_rules, *_contacts);
    _contacts->Deliver();
}

void Physics::RefreshActors() {
    for (const auto& actor : _actors) {
        actor->Refresh();
        if (std::exchange(actor->startsAfresh, false)) {
            // Serials only grow, so an actor that starts afresh gets one that no actor has had
            // before.
            actor->serial = ++_lastSerial;
            actor->sweepStart.reset();
        }
    }
    // Mirror comes before the erasing, so it sees emptied actors while they still exist.
    _solids->Mirror(_actors);
    std::erase_if(_actors, [this](const auto& actor) {
        // The map holds bare pointers to what `_actors` owns, so an entry has to go along with its
        // actor.
        if (actor->IsEmpty()) _actorsByNode.erase(actor->node.Id());
        return actor->IsEmpty();
    });
}

}  // namespace engine
