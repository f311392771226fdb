/*
 * Works out which interface nodes lie under a screen point and passes presses, moves, clicks,
 * drags and keys on to their handlers. Step takes the input events in order and Dispatch sorts
 * them by kind. Press picks the targets and stores them as handles, which Move and Release then
 * work from. Release, a cancelled press and a lost focus all end in Cancel, which clears that
 * state. The static Send functions let other code drive a node's handlers without a real press.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/immediate.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// In screen pixels. A finger that taps a button in a list wobbles less than this.
constexpr float DRAG_THRESHOLD = 20;

// Null unless the component is enabled, of the wanted kind and willing at this moment, so a
// refusal sends the event on to a node further up.
template <class Handler>
Handler* AsHandler(Component& component) {
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    return handler && handler->WantsPointer() ? handler : nullptr;
}

template <class Handler>
bool Handles(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) { return AsHandler<Handler>(*component); });
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && !Handles<Handler>(*node)) node = node->Parent();
    return node;
}

template <class Handler, class Parameter, class Argument>
void Send(Node* node, void (Handler::*hook)(Parameter), const Argument& argument) {
    // Goes by index and reads the count again each time, because a hook may add or remove
    // components.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Handler* handler = AsHandler<Handler>(*node->Components()[i]);
        if (handler) Guarded(node->Path(), [&] { (handler->*hook)(argument); });
    }
}

template <class T>
const T* GetEnabled(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// In the order they are drawn.
void CollectElements(Node& node, const Vec2& screen, const Camera* camera, std::vector<Node*>& found) {
    // Returning here leaves out the whole branch, as does a group that refuses the pointer.
    if (!node.IsActiveSelf()) return;
    if (const auto* group = GetEnabled<CanvasGroup>(node); group && !group->TakesPointer()) return;
    const auto* rect = node.Get<RectTransform>();
    if (rect && ContainsScreenPoint(*rect, screen, camera)) {
        const auto* graphic = GetEnabled<Graphic>(node);
        // A handler takes the pointer even where the node has no graphic, or one that lets it
        // through.
        if ((graphic && graphic->TakesPointer()) || Handles<PointerHandler>(node)) found.push_back(&node);
    } else if (rect && GetEnabled<RectMask>(node)) {
        // A mask hides what lies outside it, so its children are skipped. Without one, children
        // that stick out of their parent are still tested.
        return;
    }
    for (int i = 0; i < node.ChildCount(); ++i) CollectElements(node.Child(i), screen, camera, found);
}

}  // namespace

Pointer::Pointer() {
    Use<Input>();
}

std::vector<Node*> Pointer::ElementsAt(const Vec2& screen) {
    std::vector<Node*> found;
    if (GuiComponent::AnyCovers(screen)) return found;
    for (const Canvas* canvas : Canvas::All()) CollectElements(canvas->GetNode(), screen, canvas->GetCamera(), found);
    // What is drawn last lies on top.
    std::ranges::reverse(found);
    return found;
}

Node* Pointer::TopElementAt(const Vec2& screen) {
    const std::vector<Node*> elements = ElementsAt(screen);
    return elements.empty() ? nullptr : elements.front();
}

void Pointer::SendDown(Node& node, const PointerEvent& event) {
    // Remembered so that Cancel can send the up if the caller does not.
    Use<Pointer>()._pressedByProxy = &node;
    Send(&node, &PressHandler::OnPointerDown, event);
}

void Pointer::SendUp(Node& node, const PointerEvent& event) {
    Use<Pointer>()._pressedByProxy = nullptr;
    Send(&node, &PressHandler::OnPointerUp, event);
}

void Pointer::SendClick(Node& node, const PointerEvent& event) {
    Send(&node, &ClickHandler::OnPointerClick, event);
}

void Pointer::GiveKeyboard(Component* holder) {
    // The holder changes before the hook runs, so a previous holder that calls ReleaseKeyboard
    // from it cannot take the keyboard from the new one.
    Component* previous = std::exchange(_keyboardHolder, holder);
    if (previous && previous != holder) dynamic_cast<KeyboardHandler&>(*previous).OnKeyboardLost();
}

void Pointer::ReleaseKeyboard(const Component& holder) {
    if (_keyboardHolder == &holder) _keyboardHolder = nullptr;
}

void Pointer::Step(Phase phase) {
    if (phase != Phase::Input) return;
    // Runs over a copy, so handlers cannot disturb the loop by changing the list.
    for (const InputEvent& event : std::vector(Use<Input>().Events())) Dispatch(event);
}

void Pointer::OnFocus(bool focus) {
    // The up may go to another window, so the press ends here.
    if (!focus) Cancel();
}

void Pointer::Dispatch(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            return Press(event.position);
        case InputEvent::Kind::PointerMove:
            return Move(event.position);
        case InputEvent::Kind::PointerUp:
            return Release();
        case InputEvent::Kind::PointerCancel:
            return Cancel();
        case InputEvent::Kind::Wheel:
            return Send(NearestWith<DragHandler>(TopElementAt(event.position)), &DragHandler::OnWheel, event.wheel);
        default:
            if (_keyboardHolder) dynamic_cast<KeyboardHandler&>(*_keyboardHolder).OnKeyboard(event);
    }
}

void Pointer::Press(const Vec2& position) {
    _event = {position, position};
    Node* top = TopElementAt(position);
    // Three separate searches, so a button in a scrolling list can get the press and the click
    // while the list gets the drag.
    _pressed = NearestWith<PressHandler>(top);
    _clicked = NearestWith<ClickHandler>(top);
    _dragged = NearestWith<DragHandler>(top);
    // A slider or a text field on a clickable panel keeps its presses to itself.
    if (_pressed && _clicked && _pressed != _clicked && _pressed->IsUnder(*_clicked)) _clicked = nullptr;
    // Comes before the down is sent, so that the pressed node can claim the keyboard in its own
    // hook. A press on the holder's node leaves it the keyboard.
    if (_keyboardHolder && &_keyboardHolder->GetNode() != _pressed) GiveKeyboard(nullptr);
    Send(_pressed, &PressHandler::OnPointerDown, _event);
    Send(_dragged, &DragHandler::OnDragPossible, _event);
}

void Pointer::Move(const Vec2& position) {
    // Must come before the position is overwritten. Both are kept up to date without a drag too,
    // as Release looks at the last position.
    _event.delta = position - _event.position;
    _event.position = position;
    if (!_dragged) return;
    if (!_isDragging) {
        if (_dragged != _pressed) {
            // Measured from where the press began: 12 across and 9 up is 15 pixels and waits, 12
            // across and 16 up is 20 and starts the drag.
            if (glm::distance(position, _event.pressPosition) < DRAG_THRESHOLD) return;
            _clicked = nullptr;
            // Emptied as it is sent, so that Cancel does not send a second up.
            Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
        }
        _isDragging = true;
        Send(_dragged, &DragHandler::OnBeginDrag, _event);
    }
    Send(_dragged, &DragHandler::OnDrag, _event);
}

void Pointer::Release() {
    Node* clicked = _clicked;
    // Decided before Cancel, which forgets the clicked node and runs hooks that may change what
    // lies under the pointer.
    const bool isClick = clicked && clicked == NearestWith<ClickHandler>(TopElementAt(_event.position));
    Cancel();
    if (isClick) SendClick(*clicked, _event);
}

void Pointer::Cancel() {
    _event.delta = {};
    _clicked = nullptr;
    Node* dragged = std::exchange(_dragged, nullptr);
    // The fields are emptied before their hooks run, so a hook that leads back here sends nothing
    // twice. The up comes before the end of the drag.
    Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
    if (_pressedByProxy) SendUp(*_pressedByProxy, _event);
    if (std::exchange(_isDragging, false)) Send(dragged, &DragHandler::OnEndDrag, _event);
}

}  // namespace engine
