/*
 * Stores each node's pose relative to its parent and derives the world pose on demand. Setters
 * change local values and mark the subtree stale; WorldMatrix rebuilds what is stale, parents
 * first. World setters convert to the parent's space and then use the local ones.
 */
#include "engine/scene/node.h"

namespace engine {

void Node::SetLocalPosition(const Vec3& position) {
    if (position == _localPosition) return;
    _localPosition = position;
    InvalidatePose();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (rotation == _localRotation) return;
    _localRotation = Normalized(rotation);
    InvalidatePose();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    InvalidatePose();
}

void Node::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    // Takes the parent's turn off the front: for 120 degrees in the world under a parent turned 90
    // about the same axis, 30 remain.
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * Normalized(rotation) : rotation);
}

void Node::SetForward(const Vec3& direction) {
    if (Normalized(direction) != Vec3()) SetRotation(LookRotation(direction));
}

const Mat4& Node::WorldMatrix() const {
    if (_poseIsStale) {
        const Mat4 local = Compose(_localPosition, _localRotation, _localScale);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _poseIsStale = false;
        ++_poseVersion;
    }
    return _worldMatrix;
}

uint32_t Node::PoseVersion() const {
    // Versions advance on a rebuild, not on a change, so the matrix must be brought up to date
    // first. Three moves between two calls raise the number once.
    WorldMatrix();
    return _poseVersion;
}

Vec3 Node::InverseTransformPoint(const Vec3& world) const {
    return engine::TransformPoint(Inverse(WorldMatrix()), world);
}

void Node::InvalidatePose() {
    // Stopping here is sound because a rebuild refreshes every ancestor first, so no current node
    // sits below a stale one.
    if (_poseIsStale) return;
    _poseIsStale = true;
    for (const auto& child : _children) child->InvalidatePose();
}

}  // namespace engine
