/*
 * Holds the settings and velocity of a simulated body and tells Physics when something it mirrors
 * has changed. Mass, freezing, group and passed layers go through Notice, which marks the node's
 * actor for rebuilding. Velocity is merely stored here.
 */
#include "engine/physics/body.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Keeps the division in AddImpulse finite: SetMass(0) stores 0.001.
constexpr float MIN_MASS = 0.001f;

}  // namespace

void Body::SetMass(float mass) {
    _mass = std::max(MIN_MASS, mass);
    if (IsActiveAndEnabled()) Use<Physics>().Notice(GetNode());
}

void Body::Freeze(Frozen frozen) {
    _frozen = frozen;
    if (IsActiveAndEnabled()) Use<Physics>().Notice(GetNode());
}

void Body::SetVelocity(const Vec3& velocity) {
    // AddImpulse comes through here as well, so a body frozen with All ignores both.
    if (_frozen != Frozen::All) _velocity = velocity;
}

void Body::SetGroup(uint64_t group) {
    // Setting the same group again, even every tick, costs no rebuilding of the actor.
    if (group == _group) return;
    _group = group;
    if (IsActiveAndEnabled()) Use<Physics>().Notice(GetNode());
}

void Body::SetPassedLayers(uint32_t layers) {
    if (layers == _passedLayers) return;
    _passedLayers = layers;
    if (IsActiveAndEnabled()) Use<Physics>().Notice(GetNode());
}

void Body::MoveTo(const Vec3& position) {
    GetNode().SetPosition(position);
}

void Body::Destroy() {
    SetEnabled(false);
    Component::Destroy();
}

void Body::Describe(Fields& fields) {
    fields("mass", _mass);
    fields("drag", _drag);
    fields("angularDrag", _angularDrag);
    fields.Choice("frozen", _frozen, {"nothing", "rotation", "all"});
    fields.Require(_mass >= MIN_MASS, "a body needs a mass");
}

void Body::OnEnable() {
    Use<Physics>().Notice(GetNode());
}

void Body::OnDisable() {
    // What comes back out of a pool must not fly on.
    _velocity = {};
    _isSleeping = false;
    Use<Physics>().Notice(GetNode());
}

}  // namespace engine
