/*
 * Turns a card's distance from the middle of the view into its scale and its neighbours' offsets.
 * Init must supply the content before Follow does anything. Follow then adds the card's position
 * to the content's, raises the enter or exit event when the middle crosses the card's edge, and
 * hands the closeness to ShowCentring.
 */
#include "framework/widgets/scroll_view_cell.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace framework {

using namespace engine;

void ScrollViewCell::Awake() {
    _originScale = GetNode().LocalScale();
}

void ScrollViewCell::Init(RectTransform& content, const Vec2& size, const Vec2& centerAnchorPos) {
    _content = &content;
    _size = size;
    _centerPos = centerAnchorPos;
}

RectTransform& ScrollViewCell::GetRect() const {
    return GetNode().GetOrAdd<RectTransform>();
}

void ScrollViewCell::Update() {
    Follow();
}

void ScrollViewCell::Follow() {
    if (!_content) return;
    const float distance = std::abs(GetRect().AnchoredPosition().x + _content->AnchoredPosition().x - _centerPos.x);
    const float half = _size.x * 0.5f;
    if (distance < half) {
        if (!std::exchange(_isCenter, true)) OnCenterEnter.Raise();
        // For a card 600 wide whose centre is 150 away, this is (300 - 150) / 300 = 0.5.
        ShowCentring((half - distance) / half);
    } else if (std::exchange(_isCenter, false)) {
        OnCenterExit.Raise();
        // Runs once on leaving, to put back the card's scale and its neighbours.
        ShowCentring(0);
    }
}

void ScrollViewCell::ShowCentring(float share) {
    GetNode().SetLocalScale(Lerp(_originScale, centerScale, share));
    if (_centerDeltaPos == 0) return;
    const Vec2 push(_centerDeltaPos * share, 0);
    // Counting from the resting position keeps the push from adding up over ticks.
    if (_left) _left->GetRect().SetAnchoredPosition(_left->_originPos - push);
    if (_right) _right->GetRect().SetAnchoredPosition(_right->_originPos + push);
}

void ScrollViewCell::Describe(Fields& fields) {
    fields("centerScale", centerScale);
}

}  // namespace framework
