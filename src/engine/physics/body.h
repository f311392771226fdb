#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

// Hands its node to the simulation: it falls, is pushed by what its colliders touch, and sleeps once it has come to
// rest. The node may still be placed by hand at any time. Vectors are in world space.
//
//     Body: {mass: 10, drag: 5, frozen: rotation}
class Body : public Component {
public:
    // With `all`, nothing moves the body but its node, and other bodies meet it as they would a wall.
    enum class Frozen { Nothing, Rotation, All };

    float Mass() const { return _mass; }
    void SetMass(float mass);
    // The share of its speed that the body loses in a second, so a falling one levels off at gravity / drag.
    float Drag() const { return _drag; }
    void SetDrag(float rate) { _drag = rate; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float rate) { _angularDrag = rate; }
    Frozen GetFrozen() const { return _frozen; }
    void Freeze(Frozen frozen);

    const Vec3& Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity);
    // Changes the velocity by impulse / mass.
    void AddImpulse(const Vec3& impulse) { SetVelocity(_velocity + impulse / _mass); }
    // Puts the node there at once, without gaining speed. The next step shoves loose bodies aside and moves this one
    // back out of whatever does not give way.
    void MoveTo(const Vec3& position);
    bool IsSleeping() const { return _isSleeping; }

    // Bodies that share a group other than 0 pass through one another: neither pushes the other, and no solid contact
    // between them is reported. Everything else meets each of them as before, and sensors sense them as ever.
    uint64_t Group() const { return _group; }
    void SetGroup(uint64_t group);
    // What stands on these layers (one bit for each) passes through the body: neither pushes the other, and no solid
    // contact between them is reported. It suits a body that is put in its place anew every tick, which would
    // otherwise shove whatever it is set into at whatever lies beyond. Sensors sense it as ever.
    uint32_t PassedLayers() const { return _passedLayers; }
    void SetPassedLayers(uint32_t layers);

    // Also stops the body at once, so that it does not fall for the rest of the tick.
    void Destroy();

    void Describe(Fields& fields) override;

private:
    friend class SolidWorld;

    void OnEnable() override;
    void OnDisable() override;

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0;
    Frozen _frozen = Frozen::Nothing;
    Vec3 _velocity;
    bool _isSleeping = false;
    uint64_t _group = 0;
    uint32_t _passedLayers = 0;
};

}  // namespace engine
