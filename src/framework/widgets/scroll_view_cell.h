#pragma once

#include "engine/base/maths.h"
#include "engine/base/objects/event.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace framework {

// A card of a ScrollViewHelper. The nearer it is to the middle, the more it grows and pushes its neighbours aside.
class ScrollViewCell : public engine::Component {
public:
    void Init(engine::RectTransform& content, const engine::Vec2& size, const engine::Vec2& centerAnchorPos);

    // Where it stands unless a neighbour pushes it.
    const engine::Vec2& OriginPos() const { return _originPos; }
    void InitOriginPos(const engine::Vec2& pos) { _originPos = pos; }
    void SetCenterDeltaPos(float dis) { _centerDeltaPos = dis; }
    void SetLeft(ScrollViewCell* cell) { _left = cell; }
    void SetRight(ScrollViewCell* cell) { _right = cell; }

    engine::RectTransform& GetRect() const;
    // Whether the middle of the view is on it, and how much it grows for that. Its update does this every tick.
    void Follow();
    void Describe(engine::Fields& fields) override;

    // Raised when the middle of the view comes onto the card and when it leaves it.
    engine::Event<> OnCenterEnter;
    engine::Event<> OnCenterExit;
    engine::Vec3 centerScale{1};

private:
    void Awake() override;
    void Update() override;

    // `share` runs from 0 at the card's edge to 1 in the very middle.
    void ShowCentring(float share);

    engine::Handle<engine::RectTransform> _content;
    engine::Vec2 _size;
    engine::Vec2 _centerPos;
    engine::Vec3 _originScale{1};
    engine::Handle<ScrollViewCell> _left;
    engine::Handle<ScrollViewCell> _right;
    float _centerDeltaPos = 0;
    engine::Vec2 _originPos;
    bool _isCenter = false;
};

}  // namespace framework
