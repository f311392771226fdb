/*
 * Keeps a tree of nodes as a flat list of records and builds live trees from it. Content first
 * becomes records whose links may still be paths; Parse then builds a tree from them and captures
 * it, which turns those links into numbers. Build makes every node and component before it fills
 * any field, so that a handle can reach them all. Capture and Build must number objects alike:
 * each node, then its components, in the order of the records.
 */
#include "engine/assets/prefab.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Inside a prefab a handle is a number: the place of its target in a list of every node followed by its components.
// A target outside the tree stays a live handle, which only a clone can use.
class TreeLinks final : public ObjectLinks {
public:
    // The order of these calls sets the numbers. A root with two components takes 0, 1 and 2, and
    // its first child 3.
    void Add(Object& object) { _objects.push_back(&object); }
    void SetCurrentNode(Node& node) { _currentNode = &node; }

    Value Encode(Object& object) const override {
        const auto found = std::ranges::find(_objects, &object);
        if (found == _objects.end()) return Value(Handle<Object>(&object));
        return static_cast<int64_t>(found - _objects.begin());
    }

    Object* Decode(const Value& value, Filter accepts) const override {
        // A link comes in three forms: a live handle from a capture, a path from content, or a
        // number. Only a path needs `accepts`, to choose between a node and its components.
        if (value.Is(Value::Kind::Object)) return value.AsObject();
        if (value.IsText()) return &FindByPath(value, accepts);
        // A negative number turns into a huge one here, so the one comparison below refuses it
        // too.
        const auto index = static_cast<size_t>(value.AsInt64());
        if (index >= _objects.size()) value.Fail("a link leads out of the prefab");
        return _objects[index];
    }

private:
    Object& FindByPath(const Value& path, Filter accepts) const {
        Node* node = _currentNode->Find(path.AsText());
        if (!node) path.Fail(fmt::format("'{}' has no '{}'", _currentNode->Name(), path.AsText()));
        // The node itself is tried first, then its components in order, and the first that fits is
        // taken.
        if (accepts(*node)) return *node;
        for (const auto& component : node->Components()) {
            if (accepts(*component)) return *component;
        }
        path.Fail(fmt::format("'{}' lacks the component that this field needs", node->Name()));
    }

    std::vector<Object*> _objects;
    Node* _currentNode = nullptr;
};

struct ListedNode {
    Node* node;
    int parent;
};

void ListTree(Node& node, int parent, std::vector<ListedNode>& listed) {
    // Taken before the push, this is the node's own place, which its children get as parent. A
    // root with children A and C, and B under A, gives root -1, A 0, B 1, C 0.
    const int index = static_cast<int>(listed.size());
    listed.push_back({&node, parent});
    for (int i = 0; i < node.ChildCount(); ++i) ListTree(node.Child(i), index, listed);
}

bool NamesComponent(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

}  // namespace

Prefab::Prefab(Node& root) {
    Capture(root);
}

void Prefab::Capture(Node& root) {
    std::vector<ListedNode> listed;
    ListTree(root, -1, listed);
    // All objects are numbered before any field is written, because a handle may point to a node
    // further on.
    TreeLinks links;
    for (const auto& [node, parent] : listed) {
        links.Add(*node);
        for (const auto& component : node->Components()) links.Add(*component);
    }

    _nodes.clear();
    for (const auto& [node, parent] : listed) {
        NodeRecord record{node->Name(),          parent,
                          node->Layer(),         node->IsActiveSelf(),
                          node->LocalPosition(), node->LocalRotation(),
                          node->LocalScale()};
        for (const auto& component : node->Components()) {
            record.components.push_back({component->_factory, component->_enabled, Fields::Write(*component, &links)});
        }
        _nodes.push_back(std::move(record));
    }
}

void Prefab::Parse(const Value& description) {
    _nodes.clear();
    ParseNode(description, -1);

    // Building the tree checks it, and capturing it again turns paths and addresses into links.
    const bool active = _nodes.front().active;
    Node& root = Build(nullptr);
    // Called before Capture so that the tree does not stay behind if that throws. This relies on
    // the nodes still being readable after Destroy.
    root.Destroy();
    Capture(root);
    _nodes.front().active = active;
}

void Prefab::ParseNode(const Value& description, int parent) {
    NodeRecord record{.parent = parent, .layer = parent < 0 ? 0 : _nodes[parent].layer};
    // Entries are taken out of this copy while the loop walks the untouched description.
    Value own = description;
    const Value children = own.Take("children");
    for (const auto& [key, value] : description.AsMap()) {
        if (!NamesComponent(key)) continue;
        ComponentRecord component{Use<TypeRegistry>().ComponentNamed(key, value.GetOrigin()), true, own.Take(key)};
        // Taken out because it belongs to the record. Left in, it would reach the component's own
        // description as a field.
        if (component.fields.Has("enabled")) component.enabled = component.fields.Take("enabled").AsBool();
        record.components.push_back(std::move(component));
    }
    // The record's description also takes "parent" and "components", so this check must come
    // before it to keep them out of content.
    own.AllowOnly({"name", "layer", "active", "position", "rotation", "scale"});
    Fields::Read(record, own);

    const int index = static_cast<int>(_nodes.size());
    // The record must be in the list before its children are parsed, since they read their default
    // layer from it.
    _nodes.push_back(std::move(record));
    for (const Value& child : children.AsList()) ParseNode(child, index);
}

Node& Prefab::Instantiate(Node* parent) const {
    Node& root = Build(parent);
    // The root's own state is applied last, when all fields are filled.
    root.SetActive(_nodes.front().active);
    return root;
}

Node& Prefab::Build(Node* parent) const {
    if (_nodes.empty()) throw FormatError("the prefab is empty");
    std::vector<Node*> nodes;
    TreeLinks links;
    for (const NodeRecord& record : _nodes) {
        // Parents come first in the list, so the parent's node already exists.
        Node& node = Node::Create(record.name, nodes.empty() ? parent : nodes[record.parent]);
        node.SetActive(!nodes.empty() && record.active);
        node.SetLayer(record.layer);
        node.SetLocalPose(record.position, record.rotation, record.scale);
        nodes.push_back(&node);
        links.Add(node);
        // Added in the order of the records, so that the loops below can match components to their
        // fields by position.
        for (const ComponentRecord& component : record.components) links.Add(node.Add(component.factory));
    }

    try {
        for (size_t n = 0; n < nodes.size(); ++n) {
            // Paths are looked up from the node whose components are being filled.
            links.SetCurrentNode(*nodes[n]);
            for (size_t c = 0; c < _nodes[n].components.size(); ++c) {
                Component& component = *nodes[n]->Components()[c];
                component._enabled = _nodes[n].components[c].enabled;
                Fields::Read(component, _nodes[n].components[c].fields, &links);
            }
        }
    } catch (...) {
        // A field that fails to read must not leave a half-filled tree in the scene.
        nodes.front()->Destroy();
        throw;
    }
    return *nodes.front();
}

void Prefab::Describe(Fields& fields) {
    fields("nodes", _nodes);
    fields.Require(!_nodes.empty(), "the prefab is empty");
    // Build looks a parent up among the nodes made so far, so its number must be smaller than the
    // node's own. The root, at 0, is left out because its parent is -1.
    for (int i = 1; i < static_cast<int>(_nodes.size()); ++i) {
        fields.Require(_nodes[i].parent >= 0 && _nodes[i].parent < i, "a node comes before its parent");
    }
}

void Prefab::NodeRecord::Describe(Fields& fields) {
    fields("name", name);
    fields("parent", parent);
    fields("layer", layer);
    fields("active", active);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("components", components);
    fields.Require(layer >= 0 && layer < 32, "layers go from 0 to 31");
}

void Prefab::ComponentRecord::Describe(Fields& described) {
    const TypeRegistry& types = Use<TypeRegistry>();
    // A factory is stored by the name of its type, which is turned back into a factory at the end.
    std::string type = described.IsReading() ? "" : types.NameOf(factory);
    described("type", type);
    described("enabled", enabled);
    described("fields", fields);
    factory = types.ComponentNamed(type);
}

void SceneAsset::Open() const {
    // Under an inactive holder nothing wakes until it is a root, where it can mark itself to survive.
    Node& holder = Node::Create("scene");
    holder.SetActive(false);
    holder.Destroy();
    // Only the instance's root stays under the holder; its children move out and keep their local
    // poses.
    for (Node* node : Instantiate(&holder).Children()) node->SetParent(nullptr, Keep::Local);
}

}  // namespace engine
