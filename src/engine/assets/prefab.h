#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/value.h"
#include "engine/scene/component.h"

namespace engine {

// A template of a tree of nodes with their components, from which any number of instances can be made.
class Prefab : public Asset {
public:
    Prefab() = default;
    // Captures a live tree.
    explicit Prefab(Node& root);

    // Reads a tree as content describes it, and checks every field and reference in it. A node is a map:
    //
    //     name: lamp
    //     layer: 5                       # its parent's when left out
    //     active: false
    //     position: [0, 1, 0]            # also rotation (Euler angles) and scale
    //     Light: {color: "#FFF4DC"}      # a key with a capital is a component, and holds its fields
    //     children: [...]
    void Parse(const Value& description);

    // The instance has the root's name and local pose. No hook runs until the whole tree is in place.
    Node& Instantiate(Node* parent = nullptr) const;

    void Describe(Fields& fields) override;

private:
    struct ComponentRecord {
        ComponentFactory factory = nullptr;
        bool enabled = true;
        Value fields;

        void Describe(Fields& fields);
    };

    // Parents come before their children, and the root first.
    struct NodeRecord {
        std::string name;
        int parent = -1;
        int layer = 0;
        bool active = true;
        Vec3 position;
        Quat rotation = IDENTITY;
        Vec3 scale{1};
        std::vector<ComponentRecord> components;

        void Describe(Fields& fields);
    };

    void Capture(Node& root);
    void ParseNode(const Value& description, int parent);
    // Makes the tree with its root inactive.
    Node& Build(Node* parent) const;

    std::vector<NodeRecord> _nodes;
};

// A whole scene. The children of its root become the roots of the running scene.
class SceneAsset : public Prefab {
public:
    using Prefab::Prefab;

    // Adds the scene's nodes to those that exist.
    void Open() const;
};

}  // namespace engine
