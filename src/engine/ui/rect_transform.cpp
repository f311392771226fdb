/*
 * Keeps a node's local position and its anchored rectangle in step. FollowNode carries a move of
 * the node over to the anchored position, and Place carries the rectangle's values back to the
 * node and on to the children. Measure renews what depends on the parent. Setters that leave the
 * anchored position alone call FollowNode first, or Place would undo a move made directly on the
 * node.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace engine {

Vec2 RectTransform::AnchoredPosition() const {
    FollowNode();
    return _anchoredPosition;
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    FollowNode();
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(const Vec2& pivot) {
    FollowNode();
    _pivot = pivot;
    Place();
}

void RectTransform::SetSizeDelta(const Vec2& sizeDelta) {
    FollowNode();
    _sizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    // Needs no FollowNode, since the position is replaced anyway.
    _anchoredPosition = position;
    Place();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + _sizeDelta;
}

void RectTransform::SetOffsets(const Vec2& min, const Vec2& max) {
    // Undoes OffsetMin and OffsetMax: with the pivot at 0.5, offsets of -40 and 60 give a size
    // delta of 100 and a position of 10.
    _sizeDelta = max - min;
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::Stretch() {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    _pivot = Vec2(0.5f);
    SetOffsets({}, {});
}

Vec2 RectTransform::Size() const {
    if (!_isMeasured) FollowNode();
    return _size;
}

void RectTransform::SetSize(const Vec2& size) {
    // The bracket is the share that the anchors give. With 400 from them and a delta of -20 the
    // size is 380, and asking for 300 sets the delta to -100.
    if (size != Size()) SetSizeDelta(size - (_size - _sizeDelta));
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    std::array corners{Vec3(min, 0), Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0)};
    for (Vec3& corner : corners) corner = GetNode().TransformPoint(corner);
    return corners;
}

Vec3 RectTransform::WorldCenter() const {
    return GetNode().TransformPoint(Vec3(LocalRect().Center(), 0));
}

void RectTransform::Describe(Fields& fields) {
    // Brings in a direct move of the node, so that the current position is written out.
    FollowNode();
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("sizeDelta", _sizeDelta);
    fields("anchoredPosition", _anchoredPosition);
    if (fields.IsReading()) Place();
}

void RectTransform::Awake() {
    FollowNode();
    Place();
}

void RectTransform::OnEnable() {
    if (_parent) LayoutRule::Invalidate(*_parent);
}

void RectTransform::OnDisable() {
    OnEnable();
}

// A node that kept its place in the world has another local position by now, and that one counts. Otherwise it keeps
// its anchored position under the new parent.
void RectTransform::OnHierarchyChanged() {
    // Still the old parent here, which has to close the gap. The new one is told at the end.
    if (_parent) LayoutRule::Invalidate(*_parent);
    if (_isMeasured && _parent == GetNode().Parent()) return;
    // The anchor point must be that of the new parent before FollowNode converts a changed local
    // position with it.
    if (_isMeasured) Measure();
    FollowNode();
    Place();
    if (_parent) LayoutRule::Invalidate(*_parent);
}

RectTransform* RectTransform::ParentRect() const {
    return _parent ? _parent->Get<RectTransform>() : nullptr;
}

void RectTransform::Measure() const {
    _parent = GetNode().Parent();
    const RectTransform* parent = ParentRect();
    const Rect room = parent ? parent->LocalRect() : Rect();
    // In a room from -200 to 200, anchors at 0 and 0.5 with the pivot at 0.5 meet at 0.25, which
    // is -100.
    _anchorPoint = room.Min() + room.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    _size = room.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    _isMeasured = true;
}

void RectTransform::FollowNode() const {
    const Vec2 position(GetNode().LocalPosition());
    if (_isMeasured && position == _placedAt) return;
    if (!_isMeasured) Measure();
    _anchoredPosition = position - _anchorPoint;
    _placedAt = position;
}

void RectTransform::Place() {
    Measure();
    Node& node = GetNode();
    // Noted before the node moves, so that FollowNode does not take this for a move from outside.
    _placedAt = _anchorPoint + _anchoredPosition;
    node.SetLocalPosition(Vec3(_placedAt, node.LocalPosition().z));
    // Children depend on the rectangle and not on where it stands, so a mere move stops here.
    if (LocalRect() == _announced) return;

    _announced = LocalRect();
    for (int i = 0; i < node.ChildCount(); ++i) {
        auto* child = node.Child(i).Get<RectTransform>();
        // One that is not measured yet will measure itself at first use.
        if (!child || !child->_isMeasured) continue;
        // Takes in a direct move while the child still has its old anchor point, which Place then
        // replaces.
        child->FollowNode();
        child->Place();
    }
    LayoutRule::Invalidate(node);
    if (_parent) LayoutRule::Invalidate(*_parent);
}

}  // namespace engine
