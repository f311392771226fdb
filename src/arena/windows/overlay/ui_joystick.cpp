/*
 * Records where the finger is and turns it into a direction, which the update sends to the player
 * in every tick. With following on, the direction is worked out in the update instead of in
 * OnDrag, because the centre moves even while the finger rests.
 */
#include "arena/windows/overlay/ui_joystick.h"

#include "arena/character/player_entity.h"
#include "engine/scene/time.h"

namespace game {

using namespace engine;

void UIJoystick::OnShow() {
    Reset();
    _enableCheckFollow = ParamOr("enableFollow", false);
}

void UIJoystick::OnPointerDown(const PointerEvent& event) {
    _touched = true;
    _startPoint = _curDragPoint = event.position;
}

void UIJoystick::OnPointerUp(const PointerEvent&) {
    Reset();
}

void UIJoystick::OnDrag(const PointerEvent& event) {
    _curDragPoint = event.position;
    if (!_enableCheckFollow) _moveDir = Normalized(_curDragPoint - _startPoint);
}

void UIJoystick::UpdateImpl() {
    if (_enableCheckFollow && _touched) CheckStartPoint();
    SendInput();
}

void UIJoystick::CheckStartPoint() {
    const Vec2 drag = _curDragPoint - _startPoint;
    if (SqrLength(drag) > FOLLOW_REACH * FOLLOW_REACH) {
        const Vec2 behindFinger = _curDragPoint - Normalized(drag) * FOLLOW_DISTANCE;
        // With the finger 200 pixels away the goal is 101 pixels on; a tick of 0.02 seconds covers
        // a tenth of that.
        _startPoint = Lerp(_startPoint, behindFinger, Time::Delta() * FOLLOW_RATE);
    }
    _moveDir = Normalized(_curDragPoint - _startPoint);
}

void UIJoystick::SendInput() const {
    if (PlayerEntity* self = PlayerEntity::Self()) self->SetPlayerInput(_touched, _moveDir);
}

void UIJoystick::Reset() {
    _startPoint = _curDragPoint = _moveDir = {};
    _touched = false;
}

void UIJoystick::LetGo() {
    Reset();
    // Sent at once, so that the release doesn't depend on another update.
    SendInput();
}

}  // namespace game
