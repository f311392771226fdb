#pragma once

#include <optional>

#include "drive/driver.h"
#include "engine/base/maths.h"

namespace drive {

// Plays the player's character in the arena as a fair beginner would: it cuts props, opens boxes, keeps off the closing
// strip, hunts shorter blades and guards against longer ones. It sees the whole match, but acts only by touching the
// joystick. Directions lie on the ground, as (x, z).
class ArenaBot {
public:
    explicit ArenaBot(Driver& driver) : _driver(driver) {}

    // Plays until the match is over, and says so, or for that long. It waits through a countdown, and always ends with
    // the finger lifted.
    bool Play(float seconds = Driver::PATIENCE);

    // Each takes at least a tick. Step chooses between the other two. To strike with no direction is to stand still.
    void Step();
    void Strike(const engine::Vec2& direction = {});
    void Guard();

private:
    Driver& _driver;
    // Nothing means to guard.
    std::optional<engine::Vec2> _plan;
    double _nextLook = 0;
    bool _isTouching = false;
};

}  // namespace drive
