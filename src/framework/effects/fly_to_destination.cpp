#include "framework/effects/fly_to_destination.h"

#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "framework/effects/scene_object_pool.h"

namespace framework {

using namespace engine;

namespace {

// The flight's numbers are tuned for this many ticks a second.
constexpr float TUNED_RATE = 60;

}  // namespace

void FlyToDestination::Init(SceneObjectPool* pool, Node* destTransform, const Flight& flight) {
    _pool = pool;
    _destination = destTransform;
    _flight = flight;
    GetNode().SetLocalPosition(Random::InsideUnitSphere() * flight.initRandomRange);
    GetNode().SetLocalScale(0);
    _staySeconds = Random::Range(flight.stayTime.x, flight.stayTime.y);
    _elapsed = 0;
    _frameCount = 0;
    _beginPlay = false;
}

// The component stays on the item for its next flight. Removing it would only take effect at the end of the tick, and
// strand an item that was sent off again before that.
void FlyToDestination::Update() {
    if (!_beginPlay) return;
    if (_destination) Move();
    if (_destination && !HasArrived()) return;
    _beginPlay = false;
    if (_pool) _pool->Recycle(&GetNode());
}

void FlyToDestination::Move() {
    Node& node = GetNode();
    const float growth = _flight.scaleSpeed * static_cast<float>(++_frameCount) / TUNED_RATE;
    node.SetLocalScale(MoveTowards(Vec3(), _flight.scaleSize, growth));
    node.RotateLocal(_flight.rotateSpeed * Time::Delta() * TUNED_RATE);
    _elapsed += Time::Delta();
    if (_elapsed <= _staySeconds) return;
    _flight.baseSpeed += _flight.accelerate / TUNED_RATE;
    node.SetPosition(MoveTowards(node.Position(), _destination->Position(), _flight.baseSpeed));
}

bool FlyToDestination::HasArrived() const {
    const Vec3 way = glm::abs(GetNode().Position() - _destination->Position());
    return way.x + way.y + way.z < _flight.deleteRadius;
}

}  // namespace framework
