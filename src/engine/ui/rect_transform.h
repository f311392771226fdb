#pragma once

#include <array>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

// The rectangle of an interface node, in canvas units with y up. Two anchors, given as fractions of the parent's
// rectangle, hold it: its size is the distance between them plus the size delta, and its pivot lies at the anchored
// position from the matching point between them. The node's local position is that pivot, and either may be written:
// moving the node moves the anchored position.
class RectTransform : public Component {
public:
    const Vec2& AnchorMin() const { return _anchorMin; }
    const Vec2& AnchorMax() const { return _anchorMax; }
    const Vec2& Pivot() const { return _pivot; }
    const Vec2& SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const;
    // Each of these keeps the other three values, so the rectangle may move.
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& pivot);
    void SetSizeDelta(const Vec2& sizeDelta);
    void SetAnchoredPosition(const Vec2& position);

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(const Vec2& min, const Vec2& max);
    // Covers the parent, with the pivot in the middle.
    void Stretch();

    Vec2 Size() const;
    // Whatever the anchors.
    void SetSize(const Vec2& size);
    // In the node's own space, where the pivot is the origin.
    Rect LocalRect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    RectTransform* ParentRect() const;
    void Measure() const;
    void FollowNode() const;
    void Place();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    mutable Vec2 _anchoredPosition;

    // The point of the parent that the anchored position counts from, and the size that the anchors give.
    mutable Vec2 _anchorPoint;
    mutable Vec2 _size;
    // The local position that goes with the anchored position. Any other means that the node has been moved.
    mutable Vec2 _placedAt;
    mutable bool _isMeasured = false;
    // The rectangle that the children were last placed in.
    Rect _announced;
    mutable Handle<Node> _parent;
};

}  // namespace engine
