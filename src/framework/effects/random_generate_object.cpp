/*
 * A countdown of items is paid out over time. Begin emits the first, and Update adds up tick time
 * and emits another whenever the delay has passed. Emit takes a copy from the pool that Awake sets
 * up, and hands it to a FlyToDestination, which returns it to the pool itself.
 */
#include "framework/effects/random_generate_object.h"

#include "engine/scene/time.h"
#include "framework/effects/scene_object_pool.h"
#include "framework/util.h"

namespace framework {

using namespace engine;

void RandomGenerateObject::Awake() {
    Stop();
    Node* itemTemplate = Util::FindChild(this, "ItemTemplate");
    if (!itemTemplate) return;
    itemTemplate->SetActive(false);
    _pool = &GetNode().GetOrAdd<SceneObjectPool>();
    _pool->Init(0, MAX_ITEMS, *itemTemplate, true, RELEASE_SECONDS);
}

void RandomGenerateObject::Init(float generateDelay, int cnt, NodeRef destTransform, const Flight& flight) {
    _generateDelay = generateDelay;
    _cnt = cnt;
    _destination = static_cast<Node*>(destTransform);
    _flight = flight;
    Stop();
}

void RandomGenerateObject::Begin() {
    if (!_pool || _cnt <= 0) return;
    // Set before Emit, which clears it again when the count is 1.
    _beginGenerate = true;
    _deltaTime = 0;
    Emit();
}

void RandomGenerateObject::Update() {
    if (!_beginGenerate) return;
    _deltaTime += Time::Delta();
    if (_deltaTime < _generateDelay || Time::Delta() == 0) return;
    // The excess is kept: with a delay of 0.02, a tick of 0.05 emits one item and leaves 0.03 for
    // the next tick.
    _deltaTime -= _generateDelay;
    Emit();
}

void RandomGenerateObject::Emit() {
    // An item counts as sent even if the pool has none free.
    if (--_cnt <= 0) Stop();
    Node* item = _pool->GetFreeItem();
    if (!item) return;
    item->SetActive(true);
    auto& flyer = item->GetOrAdd<FlyToDestination>();
    flyer.Init(_pool, _destination, _flight);
    flyer.Begin();
}

}  // namespace framework
