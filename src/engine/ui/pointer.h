#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/engine.h"

namespace engine {

class Node;

// Positions are in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    // Since the last event.
    Vec2 delta;
};

// A component derives from any of these to hear of the pointer while it is enabled. An event goes to the nearest node
// with such a component, from the topmost graphic under the press upwards.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is by then. Also when a drag takes the press over, or focus is lost.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    // After the pointer came up on the node that it went down on.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

// A drag starts with the smallest move on a node that also took the press. Elsewhere it starts after a short way, and
// takes the press from whoever had it.
class DragHandler {
public:
    // The pointer went down on this node or under it.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// Turns the input's presses and moves into events for the interface, at the start of each tick.
class Pointer : public Service {
public:
    Pointer();

    // The nodes whose graphics take the pointer at that screen point, the topmost first.
    static std::vector<Node*> ElementsAt(const Vec2& screen);
    // The first of them, or null.
    static Node* TopElementAt(const Vec2& screen);

    // These run the handlers of that very node.
    static void SendDown(Node& node, const PointerEvent& event);
    static void SendUp(Node& node, const PointerEvent& event);
    static void SendClick(Node& node, const PointerEvent& event);

private:
    void Step(Phase phase) override;
    void OnFocus(bool focus) override;

    void Press(const Vec2& position);
    void Move(const Vec2& position);
    void Release();
    void Cancel();

    PointerEvent _event;
    Handle<Node> _pressed;
    Handle<Node> _clicked;
    Handle<Node> _dragged;
    bool _isDragging = false;
};

}  // namespace engine
