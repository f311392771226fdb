#pragma once

#include "framework/effects/fly_to_destination.h"
#include "framework/util/node_ref.h"

namespace framework {

// Sends a stream of copies of its child "ItemTemplate" flying to a counter.
//
//     coins->Init(0.02f, 20, goldIcon, {.baseSpeed = 0.1f, .stayTime = {0.2f, 0.4f}, .scaleSize = Vec3(1)});
//     coins->Begin();
class RandomGenerateObject : public engine::Component {
public:
    // Also ends a stream that is under way.
    void Init(float generateDelay, int cnt, NodeRef destTransform, const Flight& flight);
    // Emits one item now and another every `generateDelay` seconds, at most one a tick.
    void Begin();
    // Items in the air fly on.
    void Stop() { _beginGenerate = false; }
    // The same as Stop. The emitter stays on its node: Component::Destroy is what removes it.
    void Destroy() { Stop(); }

private:
    static constexpr int MAX_ITEMS = 50;
    static constexpr int RELEASE_SECONDS = 30;

    void Awake() override;
    void Update() override;

    void Emit();

    float _generateDelay = 0;
    int _cnt = 0;
    float _deltaTime = 0;
    bool _beginGenerate = false;
    engine::Handle<engine::Node> _destination;
    Flight _flight;
    engine::Handle<SceneObjectPool> _pool;
};

}  // namespace framework
