/*
 * Looks nodes up in the trees, drives the components' hooks and carries out destruction. RunStarts
 * takes components from the starting list and files them in two updater lists, sorted by order,
 * which RunHook then walks and thins out. Doomed nodes and components wait in lists of their own
 * until DestroyPending tells them and then frees them. The lists hold handles, which are tested
 * before use because their object may be gone by then.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

// Searches depth first, a node before its children. An inactive node cuts off its whole subtree.
// When the name fits but the rest of the path leads nowhere or to an inactive node, the search
// goes on below, so a deeper node of the same name can still match.
Node* FindActive(Node& node, std::string_view name, std::string_view rest) {
    if (!node.IsActiveSelf()) return nullptr;
    Node* found = node.Name() == name ? node.Find(rest) : nullptr;
    if (found && found->IsActiveInHierarchy()) return found;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if ((found = FindActive(node.Child(i), name, rest))) return found;
    }
    return nullptr;
}

int CountTree(const Node& node) {
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i) count += CountTree(node.Child(i));
    return count;
}

}  // namespace

std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> roots;
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

Node* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // "a/b/c" splits into the name "a" and the rest "b/c". Without a slash the name is the whole
    // path and the rest is empty.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& root : _roots) {
        if (Node* found = FindActive(*root, path.substr(0, slash), rest)) return found;
    }
    return nullptr;
}

int Scene::CountNodes() const {
    int count = 0;
    for (const auto& root : _roots) count += CountTree(*root);
    return count;
}

void Scene::Unload() {
    for (const auto& root : _roots) {
        if (!root->_survivesSceneLoads) root->Destroy();
    }
}

void Scene::RunStarts() {
    // A start hook may add more components, which start in the same pass.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        // What is skipped here leaves the list as well, through the clear at the end. The _started
        // test also covers a component that is listed twice.
        if (!component || component->_started || !component->_live) continue;
        component->_started = true;
        const Updater updater{component->UpdateOrder(), component};
        for (auto* list : {&_updaters, &_lateUpdaters}) {
            // The upper bound puts a newcomer behind its equals, so components of one order run as
            // they were started: a new 0 in 0, 0, 5 goes to index 2.
            list->insert(std::ranges::upper_bound(*list, updater.order, {}, &Updater::order), updater);
        }
        component->Call(&Component::Start);
    }
    _starting.clear();
}

void Scene::RunUpdates() {
    RunHook(_updaters, &Component::Update, &Component::_updates);
}

void Scene::RunLateUpdates() {
    RunHook(_lateUpdaters, &Component::LateUpdate, &Component::_lateUpdates);
}

// The list only grows in RunStarts, so hooks cannot disturb this walk.
void Scene::RunHook(std::vector<Updater>& updaters, void (Component::*hook)(), bool Component::*isWanted) {
    for (const Updater& updater : updaters) {
        Component* component = updater.component;
        // A component that is not live misses this call but keeps its place in the list.
        if (component && component->_live) component->Call(hook);
    }
    // The flag is read after the walk, so a live component has had its call before it can be
    // dropped. Erasing during the walk would shift the elements under the loop.
    std::erase_if(updaters, [&](const Updater& u) { return !u.component || !(*u.component.*isWanted); });
}

void Scene::DeliverFocus(bool focus) {
    std::vector<Component*> components;
    // Collected before the first call, since a hook may change the trees. For the same reason
    // _live is tested again before each call.
    for (const auto& root : _roots) root->CollectComponents(false, components);
    for (Component* component : components) {
        if (component->_live) Guarded("focus", [&] { component->OnFocus(focus); });
    }
}

void Scene::DestroyPending() {
    // Hooks may doom more objects. Those land in the emptied lists and get a round of their own.
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        const auto components = std::exchange(_doomedComponents, {});
        const auto nodes = std::exchange(_doomedNodes, {});

        // Every hook runs before anything is freed. A hook may put new components under a doomed node.
        for (Component* component : components) {
            if (component) component->NotifyDestroyed();
        }
        // A hook in the second tree may add a component to the first, so the passes go on until
        // one finds nobody left to tell.
        for (bool again = true; again;) {
            again = false;
            for (Node* node : nodes) again |= node && NotifyTreeDestroyed(*node);
        }

        for (const Handle<Component>& component : components) {
            if (component) Free(*component);
        }
        for (const Handle<Node>& node : nodes) {
            if (node) node->Detach()->RetireTree();
        }
    }
}

bool Scene::NotifyTreeDestroyed(Node& node) {
    node.SetActive(false);
    bool notified = false;
    for (Component* component : node.ComponentsInTree(true)) {
        // Must be read before NotifyDestroyed, or the caller could not tell that this pass reached
        // someone new.
        notified |= !component->_destroyed;
        component->NotifyDestroyed();
    }
    return notified;
}

void Scene::Free(Component& component) {
    component.Retire();
    auto& all = component._node->_components;
    const auto place = std::ranges::find(all, &component, &std::unique_ptr<Component>::get);
    // Moved out first, so that the destructor runs at the end of the function, when the node's
    // list is whole again. The component must be in that list, as the search result is used
    // unchecked.
    const std::unique_ptr<Component> freed = std::move(*place);
    all.erase(place);
}

void Scene::DestroyEverything() {
    // Hooks may create new roots while the old ones go, hence the loop.
    while (!_roots.empty()) {
        for (const auto& root : _roots) root->Destroy();
        DestroyPending();
    }
}

}  // namespace engine
