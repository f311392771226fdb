#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace framework {

// Copies of one template node, made as they are needed. A copy is idle while it is inactive, and then lives under the
// pool's own node.
class SceneObjectPool : public engine::Component {
public:
    // Starts over with `baseSize` idle copies. With `autoRelease` it looks now and every `delay` seconds whether all
    // are idle, and destroys them if so.
    void Init(int baseSize, int maxSize, engine::Node& itemTemplate, bool autoRelease, int delay);

    // An idle copy for the caller to place and activate; null when the most allowed are all in use.
    engine::Node* GetFreeItem();
    void Recycle(engine::Node* item);

    // Ends the automatic release and disposes. The pool stays on its node: Component::Destroy is what removes it.
    void Destroy();
    // Destroys every copy, idle or not.
    void Dispose();

private:
    void Update() override;

    engine::Node& AddCopy();
    void ReleaseIfAllIdle();

    std::vector<engine::Handle<engine::Node>> _sceneObjectsPool;
    engine::Handle<engine::Node> _template;
    int _maxSize = 0;
    bool _autoReleaseUnusedObj = false;
    int _releaseDelay = 0;
    float _untilRelease = 0;
};

}  // namespace framework
