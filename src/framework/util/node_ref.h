#pragma once

#include "engine/scene/node.h"

namespace framework {

// A parameter that takes a node or one of its components, as a reference, a pointer or a handle. It may be null.
class NodeRef {
public:
    NodeRef(std::nullptr_t) {}
    NodeRef(engine::Node* node) : _node(node) {}
    NodeRef(engine::Node& node) : _node(&node) {}
    NodeRef(const engine::Component* component) : _node(component ? &component->GetNode() : nullptr) {}
    NodeRef(const engine::Component& component) : _node(&component.GetNode()) {}

    template <class T>
    NodeRef(const engine::Handle<T>& handle) : NodeRef(handle.Get()) {}

    operator engine::Node*() const { return _node; }
    engine::Node* operator->() const { return _node; }

private:
    engine::Node* _node = nullptr;
};

}  // namespace framework
