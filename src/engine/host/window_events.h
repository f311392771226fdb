#pragma once

#include <optional>

#include "engine/base/maths.h"

union SDL_Event;

namespace engine {

class Window;

// Passes what happens to the window on to the running engine: the pointer and the keys to Input, and closing as a
// wish to quit. It also keeps track of whether the game should have the focus.
class WindowEvents {
public:
    explicit WindowEvents(Window& window);

    // Handles everything that is waiting.
    void Poll();
    // Sleeps until something is waiting, or for that long.
    static void Wait(double seconds);

    bool DeservesFocus() const;
    // True once after the system has reported a reset of the graphics device.
    bool TakeDeviceReset();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    static void HandleKey(const SDL_Event& event);
    void FollowTextEntry();

    Window& _window;
    std::optional<Rect> _textEntry;
    bool _isBehindAnother = false;
    bool _isInBackground = false;
    bool _deviceWasReset = false;
};

}  // namespace engine
