#pragma once

#include <memory>

#include "engine/base/objects/bind.h"
#include "engine/base/objects/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class Fields;
class Node;
struct Collision;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::unique_ptr<Component>(new T());
}

// A piece of behaviour on a node. The engine calls its hooks; an exception that leaves one is logged and ends only
// that call. The constructor runs before the component has a node or its fields, so set-up belongs in Awake.
class Component : public Object {
public:
    // Lower numbers update first; equal ones in the order they started.
    static constexpr int MANAGER_ORDER = -100;

    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an active node: true between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _live; }
    // Removes this component, and not its node, at the end of the tick.
    void Destroy();

    // Does nothing while the node is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    // Names the fields that content can set and that a clone copies (see Fields).
    virtual void Describe(Fields&) {}

    // Contacts of a collider on this node. They also reach a disabled component.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    // Once: inside Node::Add, or when the node first becomes active. Children wake before their parent.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only if Awake ran. Handles to everything that is destroyed along with this one still work.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool) {}
    // This node or one above it has another parent or another place among its siblings. Also while inactive.
    virtual void OnHierarchyChanged() {}
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Node;
    friend class Prefab;
    friend class RoutineTask;
    friend class Scene;

    // Override these like any hook. The defaults take the component off the list, so that it costs nothing per tick.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    // Runs whichever of Awake, OnEnable and OnDisable are due.
    void Refresh();
    void Call(void (Component::*hook)());
    void NotifyDestroyed();

    Node* _node = nullptr;
    ComponentFactory _factory = nullptr;
    // Routines that were started under another value have ended.
    uint32_t _routineEpoch = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _destroyed = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

}  // namespace engine
