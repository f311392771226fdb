/*
 * Drains SDL's event queue and turns what it finds into calls on Input and Application, or into
 * flags that are read later. Poll first brings SDL's text input in line with the field that Input
 * asks for, then handles the events in order. Pointer positions go from window units through
 * viewport fractions to screen units, and the text field makes the same trip backwards.
 */
#include "engine/host/window_events.h"

#include <SDL.h>

#include <utility>

#include "engine/host/application.h"
#include "engine/host/input.h"
#include "engine/host/window.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> EDITING_KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_TAB, Key::Tab},
};

}  // namespace

WindowEvents::WindowEvents(Window& window) : _window(window) {
    // It starts switched on, and an input method would pop up in the middle of a match.
    SDL_StopTextInput();
}

void WindowEvents::Poll() {
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Wait(double seconds) {
    // The null leaves the event in the queue for the next Poll. Rounding up turns 0.0004 seconds
    // into 1 ms; as 0 it would not sleep at all.
    SDL_WaitEventTimeout(nullptr, CeilToInt(seconds * 1000));
}

bool WindowEvents::DeservesFocus() const {
    // RunsInBackground only makes up for being behind another window. Out of sight, or put in the
    // background by the system, the answer stays false.
    return !_window.IsOutOfSight() && !_isInBackground && (!_isBehindAnother || Application::RunsInBackground());
}

bool WindowEvents::TakeDeviceReset() {
    return std::exchange(_deviceWasReset, false);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Application::Quit();
        case SDL_APP_WILLENTERBACKGROUND:
            _isInBackground = true;
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            _isInBackground = false;
            return;
        case SDL_RENDER_DEVICE_RESET:
            _deviceWasReset = true;
            return;
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouse(event);
        case SDL_MOUSEWHEEL:
            return Use<Input>().Scroll(event.wheel.preciseY);
        case SDL_TEXTINPUT:
            return Use<Input>().Type(event.text.text);
        case SDL_TEXTEDITING:
            return Use<Input>().Compose(event.edit.text);
        case SDL_KEYDOWN:
            return HandleKey(event);
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _isBehindAnother = false;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _isBehindAnother = true;
        // The release would go to the other window.
        Use<Input>().Cancel();
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    const bool isMove = event.type == SDL_MOUSEMOTION;
    // A motion event has no button field, so its type is tested before the button is read.
    if (!isMove && event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 corner = isMove ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    // Positions are whole units, so half a unit gives the middle: 10 becomes 10.5.
    const Vec2 fractions = _window.ToViewport(corner + 0.5f);

    Input& input = Use<Input>();
    // The move comes first, so that a release or press happens at this event's position. A release
    // counts outside the viewport too, or a drag that ends there would stay held; a press must
    // begin inside.
    input.Move(fractions * Screen::Size());
    if (event.type == SDL_MOUSEBUTTONUP) input.Release();
    const bool isOnScreen = Rect{0, 0, 1, 1}.Contains(fractions);
    if (event.type == SDL_MOUSEBUTTONDOWN && isOnScreen) input.Press(input.PointerPosition());
}

void WindowEvents::HandleKey(const SDL_Event& event) {
    for (const auto& [code, key] : EDITING_KEYS) {
        if (code == event.key.keysym.sym) Use<Input>().PressKey(key);
    }
}

void WindowEvents::FollowTextEntry() {
    const std::optional<Rect>& wanted = Use<Input>().TextEntry();
    if (wanted == _textEntry) return;
    _textEntry = wanted;
    if (!wanted) return SDL_StopTextInput();

    const Vec2 bottomLeft = _window.FromViewport(wanted->Min() / Screen::Size());
    const Vec2 topRight = _window.FromViewport(wanted->Max() / Screen::Size());
    // Window y runs down, so the top edge has the smaller y: a field from 860 down to 900 gets y
    // 860 and height 40.
    SDL_Rect field{RoundToInt(bottomLeft.x), RoundToInt(topRight.y), RoundToInt(topRight.x - bottomLeft.x),
                   RoundToInt(bottomLeft.y - topRight.y)};
    SDL_SetTextInputRect(&field);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace engine
