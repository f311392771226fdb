#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace engine {

// Owns every node, runs the per-tick hooks of their components, and carries out destruction at the end of the tick.
class Scene : public Service {
public:
    // A snapshot.
    std::vector<Node*> Roots() const;
    // The first active node of that name anywhere; with "a/b/c", "a" may be anywhere.
    Node* Find(std::string_view path) const;
    // Active or not.
    int CountNodes() const;

    // The first such component on an active node.
    template <class T>
    T* FindComponent() const {
        for (const auto& root : _roots) {
            if (T* found = root->IsActiveSelf() ? root->GetInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }

    // Destroys every root that is not marked to survive a scene load.
    void Unload();
    // What the end of a tick does. Never call it from a hook.
    void DestroyPending();

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    struct Updater {
        int order;
        Handle<Component> component;
    };

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunHook(std::vector<Updater>& updaters, void (Component::*hook)(), bool Component::*isWanted);
    void DeliverFocus(bool focus);
    void DestroyEverything();
    static bool NotifyTreeDestroyed(Node& node);
    static void Free(Component& component);

    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Handle<Component>> _starting;
    std::vector<Updater> _updaters;
    std::vector<Updater> _lateUpdaters;
    std::vector<Handle<Node>> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
};

}  // namespace engine
