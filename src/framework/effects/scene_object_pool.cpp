/*
 * A copy's own active flag tells whether it is in use, so no separate list of free copies is kept.
 * GetFreeItem looks for an inactive copy and clones the template if there is none, Recycle makes a
 * copy idle again, and Update destroys the copies when it finds them all idle.
 */
#include "framework/effects/scene_object_pool.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "framework/util/extension.h"

namespace framework {

using namespace engine;

void SceneObjectPool::Init(int baseSize, int maxSize, Node& itemTemplate, bool autoRelease, int delay) {
    Dispose();
    _template = &itemTemplate;
    _maxSize = maxSize;
    _autoReleaseUnusedObj = autoRelease;
    _releaseDelay = delay;
    // Zero makes the next Update look at once; after that it waits out the full delay.
    _untilRelease = 0;
    for (int left = std::min(baseSize, maxSize); left > 0; --left) AddCopy();
}

Node* SceneObjectPool::GetFreeItem() {
    // A copy may have been destroyed along with the parent that it was given.
    std::erase_if(_sceneObjectsPool, [](Node* copy) { return !copy; });
    for (Node* copy : _sceneObjectsPool) {
        if (!copy->IsActiveSelf()) return copy;
    }
    // The copy is handed out inactive. Until the caller activates it, another call gives the same
    // one.
    return _template && std::ssize(_sceneObjectsPool) < _maxSize ? &AddCopy() : nullptr;
}

Node& SceneObjectPool::AddCopy() {
    Node& copy = _template->Clone(&GetNode());
    _sceneObjectsPool.push_back(&copy);
    Recycle(&copy);
    return copy;
}

void SceneObjectPool::Recycle(Node* item) {
    if (!item) return;
    item->SetParent(&GetNode());
    Extension::Identity(item);
    item->SetActive(false);
}

void SceneObjectPool::Destroy() {
    _autoReleaseUnusedObj = false;
    Dispose();
}

void SceneObjectPool::Dispose() {
    // The list is emptied before the first copy is destroyed.
    for (Node* copy : std::exchange(_sceneObjectsPool, {})) {
        if (copy) copy->Destroy();
    }
}

void SceneObjectPool::Update() {
    if (!_autoReleaseUnusedObj) return;
    _untilRelease -= Time::Delta();
    if (_untilRelease > 0) return;
    _untilRelease = static_cast<float>(_releaseDelay);
    ReleaseIfAllIdle();
}

void SceneObjectPool::ReleaseIfAllIdle() {
    if (std::ranges::none_of(_sceneObjectsPool, [](Node* copy) { return copy && copy->IsActiveSelf(); })) Dispose();
}

}  // namespace framework
