#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

// Which pose a node keeps when it gets a new parent.
enum class Keep { World, Local };

// An object of the scene: a name, a layer, a pose, children in order, and components. The scene owns it; keep a
// Handle to it.
class Node final : public Object {
public:
    // Active, at its parent's origin and on its parent's layer.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    // Destroys this node and everything under it at the end of the tick.
    void Destroy();
    // A copy of this node and everything under it, with the same name, local pose and component fields. Handles
    // between the copied parts point into the copy.
    Node& Clone(Node* parent = nullptr);
    // Only counts for a node without a parent.
    void SurviveSceneLoads() { _survivesSceneLoads = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down to this node, with "/" between them.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer & 31; }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Node* Parent() const { return _parent; }
    // Becomes the last child; null makes it a root. A parent from under this node is refused.
    void SetParent(Node* parent, Keep keep = Keep::World);
    // Also true for the node itself.
    bool IsUnder(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    // A snapshot, safe to walk while the children change.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    // The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Follows "a/b/c" down from here; ".." steps up. Both lookups see inactive nodes.
    Node* Find(std::string_view path);
    // The first node of that name at any depth below, depth first.
    Node* FindDescendant(std::string_view name) const;

    // Pose in the parent's space

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);
    void ResetLocalPose() { SetLocalPose(Vec3(), IDENTITY, Vec3(1)); }
    // Turns about the node's own axes.
    void RotateLocal(const Vec3& eulerDegrees) { SetLocalRotation(_localRotation * Euler(eulerDegrees)); }

    // Pose in the world

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    // Exact unless a parent is both turned and unevenly scaled.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotate(Rotation(), RIGHT); }
    Vec3 Up() const { return Rotate(Rotation(), UP); }
    Vec3 Forward() const { return Rotate(Rotation(), FORWARD); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    // A zero direction leaves the rotation alone.
    void SetForward(const Vec3& direction);
    void LookAt(const Vec3& point) { SetForward(point - Position()); }

    const Mat4& WorldMatrix() const;
    // Changes whenever the world pose may have, so that what is derived from it can be cached.
    uint32_t PoseVersion() const;
    Vec3 TransformPoint(const Vec3& local) const { return engine::TransformPoint(WorldMatrix(), local); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Components. The lookups match base classes and interfaces too, and give null when there is none.

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(&MakeComponent<T>));
    }
    Component& Add(ComponentFactory factory);

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // This node first, then its descendants, depth first. Inactive descendants are skipped unless asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            if (includeInactive || _children[i]->_activeSelf) found = _children[i]->GetInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    // This node first, then upwards.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    // In the order they were added. Walk it by index if a hook may add one.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;

private:
    friend class Prefab;
    friend class Scene;

    explicit Node(std::string name) : _name(std::move(name)) {}

    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    void CollectComponents(bool includeInactive, std::vector<Component*>& found) const;
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Component*>& affected);
    void NotifyHierarchyChanged();
    void InvalidatePose();
    void RetireTree();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition;
    Quat _localRotation = IDENTITY;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable uint32_t _poseVersion = 0;
    // While this is set, it is set on every descendant too.
    mutable bool _poseIsStale = true;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _survivesSceneLoads = false;
};

}  // namespace engine
