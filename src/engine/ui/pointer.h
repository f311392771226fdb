#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/engine.h"

namespace engine {

class Component;
class Node;
struct InputEvent;

// Positions are in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    // Since the last event.
    Vec2 delta;
};

// A component derives from any of the three handlers below to hear of the pointer while it is enabled, and its node's
// whole rectangle then takes the pointer. An event goes to the nearest node with such a component, from the topmost
// element under the press upwards.
class PointerHandler {
public:
    virtual bool WantsPointer() const { return true; }

protected:
    ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is by then. Also when a drag takes the press over, or focus is lost.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler : public virtual PointerHandler {
public:
    // After the pointer came up on the node that it went down on.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

// A drag starts with the smallest move on a node that also took the press. Elsewhere it starts after a short way, and
// takes the press from whoever had it.
class DragHandler : public virtual PointerHandler {
public:
    // The pointer went down on this node or under it.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // A mouse wheel turned over it, by notches away from the player.
    virtual void OnWheel(float) {}

protected:
    ~DragHandler() = default;
};

// A component that can be given the keyboard.
class KeyboardHandler {
public:
    virtual void OnKeyboard(const InputEvent& event) = 0;
    // Another has been given the keyboard, or the player has pressed something else.
    virtual void OnKeyboardLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

// Turns the input's presses and moves into events for the interface, at the start of each tick.
class Pointer : public Service {
public:
    Pointer();

    // The nodes that take the pointer at that screen point, the topmost first.
    static std::vector<Node*> ElementsAt(const Vec2& screen);
    // The first of them, or null.
    static Node* TopElementAt(const Vec2& screen);

    // These run the handlers of that very node. One that is sent a down gets its up in any case, when the press ends.
    static void SendDown(Node& node, const PointerEvent& event);
    static void SendUp(Node& node, const PointerEvent& event);
    static void SendClick(Node& node, const PointerEvent& event);

    // `holder` is a KeyboardHandler, or null for nobody.
    void GiveKeyboard(Component* holder);
    // Does nothing unless `holder` has it.
    void ReleaseKeyboard(const Component& holder);

private:
    void Step(Phase phase) override;
    void OnFocus(bool focus) override;

    void Dispatch(const InputEvent& event);
    void Press(const Vec2& position);
    void Move(const Vec2& position);
    void Release();
    void Cancel();

    PointerEvent _event;
    Handle<Node> _pressed;
    Handle<Node> _pressedByProxy;
    Handle<Node> _clicked;
    Handle<Node> _dragged;
    Handle<Component> _keyboardHolder;
    bool _isDragging = false;
};

}  // namespace engine
