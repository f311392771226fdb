/*
 * Keeps the scene's tree: who owns whom, the order of siblings, which nodes are active, and the
 * components on them. Each node is held by its parent's child list, or by the scene's root list
 * when it has no parent, and moves between lists through Detach. Changes to the tree are completed
 * before component hooks hear of them, since hooks may change the tree again. Destroy only queues
 * the node with the scene.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <climits>

#include "engine/assets/prefab.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {

Node& Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    if (parent) {
        node->_parent = parent;
        node->_layer = parent->_layer;
        node->_activeInHierarchy = parent->_activeInHierarchy;
    }
    auto& siblings = node->Siblings();
    return *siblings.emplace_back(std::move(node));
}

Node::~Node() = default;

void Node::Destroy() {
    Use<Scene>()._doomedNodes.push_back(this);
}

Node& Node::Clone(Node* parent) {
    return Prefab(*this).Instantiate(parent);
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

// Every flag is set before the first hook runs, so that hooks see a consistent tree and may change it.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(!_parent || _parent->_activeInHierarchy, affected);
    for (Component* component : affected) component->Refresh();
}

// Recomputes the active flag downwards and collects the affected components, children's before the
// node's own, so that children wake first. It stops at a node whose flag stays the same, since
// nothing below can change either: under a child switched off by itself, toggling the parent
// affects no one.
void Node::SpreadActive(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && _activeSelf;
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& child : _children) child->SpreadActive(active, affected);
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && parent->IsUnder(*this)) return LogError("{} cannot become a child of {}", Path(), parent->Path());

    // Read before the move, because the world pose depends on the old chain of parents.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Siblings follows _parent, so the node must leave the old list before _parent changes and
    // join the new one afterwards.
    std::unique_ptr<Node> self = Detach();
    _parent = parent;
    Siblings().push_back(std::move(self));
    // Needed for Keep::Local too: reading the pose above made the matrix current, but it was built
    // from the old parent.
    InvalidatePose();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent scaled by 2 gives a local scale of 3. Where the
        // parent's scale is 0 no value would do, so that axis keeps its local scale.
        for (int axis = 0; axis < 3; ++axis) {
            if (parentScale[axis] != 0) _localScale[axis] = scale[axis] / parentScale[axis];
        }
        InvalidatePose();
    }
    // These hooks still see the old active state; OnEnable and OnDisable follow from
    // RefreshActive.
    NotifyHierarchyChanged();
    RefreshActive();
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The list holds at least this node, so the upper bound is never below 0.
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Node> self = Detach();
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, and the
    // insertion gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    NotifyHierarchyChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name == "..") return _parent ? _parent->Find(rest) : nullptr;
    for (const auto& child : _children) {
        // Siblings may share a name. For "a/b", if the first "a" has no "b", the search goes on to
        // the next "a".
        if (Node* found = child->_name == name ? child->Find(rest) : nullptr) return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Component& Node::Add(ComponentFactory factory) {
    Component& component = *_components.emplace_back(factory());
    component._node = this;
    component._factory = factory;
    // Comes last because Awake and OnEnable may run in here and need the node. They may also add
    // components; the reference survives that, as it refers to the component and not to its slot
    // in the list.
    component.Refresh();
    return component;
}

std::vector<Component*> Node::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(includeInactive, found);
    return found;
}

void Node::CollectComponents(bool includeInactive, std::vector<Component*>& found) const {
    for (const auto& component : _components) found.push_back(component.get());
    for (const auto& child : _children) {
        // Tests the child's own flag, not the one for the hierarchy, so a search that starts under
        // an inactive parent still finds components.
        if (includeInactive || child->_activeSelf) child->CollectComponents(includeInactive, found);
    }
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return _parent ? _parent->_children : Use<Scene>()._roots;
}

// Leaves _parent unchanged. The caller must put the result into a list again, since dropping it
// would delete this node.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::NotifyHierarchyChanged() {
    // The list is a copy, so hooks may add components or move nodes during the walk.
    for (Component* component : ComponentsInTree(true)) component->Call(&Component::OnHierarchyChanged);
}

void Node::RetireTree() {
    Retire();
    for (const auto& component : _components) component->Retire();
    for (const auto& child : _children) child->RetireTree();
}

}  // namespace engine
