#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/engine.h"

namespace engine {

// The keys that edit text. The game itself is played with one finger.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab };

struct InputEvent {
    enum class Kind {
        PointerDown,
        // Also sent while the pointer is up, where there is a mouse.
        PointerMove,
        PointerUp,
        // The press is over without the player having let go, so it is no click.
        PointerCancel,
        Wheel,
        // Finished text, to be inserted.
        Text,
        // What an input method shows of unfinished text. It replaces the one before; an empty one ends it.
        Composition,
        Key,
    };

    Kind kind = Kind::PointerMove;
    // Where the pointer is, whatever the kind.
    Vec2 position;
    // In notches, positive away from the player.
    float wheel = 0;
    std::string text;
    Key key = Key::Enter;
};

// What the player does. The window or the driver feeds it between ticks, and the next tick sees those events from its
// start to its end. Positions are in the pixels of Screen: 1080 wide, y up.
class Input : public Service {
public:
    // In the order they happened. A quick tap can go down and up in one tick.
    const std::vector<InputEvent>& Events() const { return _events; }
    // After the last of the events.
    const Vec2& PointerPosition() const { return _position; }
    bool IsPointerDown() const { return _isDown; }

    // A text field calls these as it gains and loses the caret. `field` is on the screen, and an input method puts
    // its list of candidates beside it.
    void StartTextEntry(const Rect& field) { _textEntry = field; }
    void StopTextEntry() { _textEntry.reset(); }
    const std::optional<Rect>& TextEntry() const { return _textEntry; }

    // Downs and ups always alternate: a second press only moves the pointer, and a release without a press is dropped.
    void Press(const Vec2& position);
    void Move(const Vec2& position);
    void Release();
    void Cancel();
    void Scroll(float notches);
    void Type(std::string text);
    void Compose(std::string text);
    void PressKey(Key key);

private:
    void Step(Phase phase) override;
    void OnFocus(bool focus) override;
    InputEvent& Add(InputEvent::Kind kind);

    std::vector<InputEvent> _events;
    Vec2 _position;
    bool _isDown = false;
    std::optional<Rect> _textEntry;
};

}  // namespace engine
