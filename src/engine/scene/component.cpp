/*
 * Turns changes of a component's enabled, active and destroyed state into hook calls. SetEnabled,
 * Node and NotifyDestroyed change the flags and then call Refresh, which compares them with what
 * the component was last told.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_awake) Refresh();
}

void Component::Destroy() {
    Use<Scene>()._doomedComponents.push_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || !_node->IsActiveInHierarchy()) return {};
    return Use<Scheduler>().Start(*this, std::move(routine));
}

void Component::Refresh() {
    if (!_awake) {
        if (_destroyed || !_node->IsActiveInHierarchy()) return;
        // Set before the hook, so that a Refresh from within Awake cannot run Awake twice.
        _awake = true;
        Call(&Component::Awake);
    }
    const bool live = _enabled && !_destroyed && _node->IsActiveInHierarchy();
    if (live == _live) return;
    _live = live;
    if (live && !_started) Use<Scene>()._starting.push_back(this);
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        LogCurrentException(_node->Path());
    }
}

void Component::NotifyDestroyed() {
    if (_destroyed) return;
    _destroyed = true;
    StopAllRoutines();
    // With _destroyed set, this can only send OnDisable, which therefore comes before OnDestroy.
    Refresh();
    if (_awake) Call(&Component::OnDestroy);
}

}  // namespace engine
