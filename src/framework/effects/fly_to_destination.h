#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace framework {

class SceneObjectPool;

// How a coin or star flies to its counter. It appears near its parent's origin, grows and spins there for a moment,
// and then sets off ever faster.
struct Flight {
    // World units a tick, and how much that rises in 60 ticks.
    float baseSpeed = 0;
    float accelerate = 1;
    // The least and the most seconds before it sets off.
    engine::Vec2 stayTime;
    // Euler angles for each sixtieth of a second.
    engine::Vec3 rotateSpeed;
    // How much it grows in 60 ticks.
    float scaleSpeed = 1;
    // It has arrived when it is this near, in world units.
    float deleteRadius = 1;
    // How far from its parent's origin it may appear, in the parent's units.
    float initRandomRange = 1;
    // Has no effect on the flight.
    float initScaleRange = 1;
    // The scale that it grows to.
    engine::Vec3 scaleSize;
};

// One item in flight. It goes back to its pool when it has arrived or its destination is gone.
class FlyToDestination : public engine::Component {
public:
    void Init(SceneObjectPool* pool, engine::Node* destTransform, const Flight& flight);
    void Begin() { _beginPlay = true; }

private:
    void Update() override;

    void Move();
    bool HasArrived() const;

    engine::Handle<SceneObjectPool> _pool;
    engine::Handle<engine::Node> _destination;
    Flight _flight;
    bool _beginPlay = false;
    float _staySeconds = 0;
    float _elapsed = 0;
    int _frameCount = 0;
};

}  // namespace framework
