/*
 * Queues what the player does until Step empties the list in the commit phase. Add stamps each
 * event with the pointer's position, so a method that moves the pointer must set _position first.
 */
#include "engine/host/input.h"

#include <utility>

namespace engine {

using Kind = InputEvent::Kind;

void Input::Press(const Vec2& position) {
    if (_isDown) return Move(position);
    _position = position;
    _isDown = true;
    Add(Kind::PointerDown);
}

void Input::Move(const Vec2& position) {
    if (position == _position) return;
    _position = position;
    // A mouse reports far more often than the game ticks.
    if (!_events.empty() && _events.back().kind == Kind::PointerMove) _events.pop_back();
    // Only a move that is last in the list gives way to this one, so move, down, move stays three
    // events in order.
    Add(Kind::PointerMove);
}

void Input::Release() {
    if (std::exchange(_isDown, false)) Add(Kind::PointerUp);
}

void Input::Cancel() {
    // The flag is cleared here, so a release that follows adds nothing.
    if (std::exchange(_isDown, false)) Add(Kind::PointerCancel);
}

void Input::Scroll(float notches) {
    Add(Kind::Wheel).wheel = notches;
}

void Input::Type(std::string text) {
    Add(Kind::Text).text = std::move(text);
}

void Input::Compose(std::string text) {
    Add(Kind::Composition).text = std::move(text);
}

void Input::PressKey(Key key) {
    Add(Kind::Key).key = key;
}

void Input::Step(Phase phase) {
    if (phase == Phase::Commit) _events.clear();
}

void Input::OnFocus(bool focus) {
    if (!focus) Cancel();
}

// The reference holds only until the next Add, which may reallocate the list.
InputEvent& Input::Add(Kind kind) {
    return _events.emplace_back(InputEvent{.kind = kind, .position = _position});
}

}  // namespace engine
