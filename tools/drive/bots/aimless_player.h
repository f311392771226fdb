#pragma once

#include <random>

#include "drive/driver.h"
#include "engine/base/maths.h"

namespace drive {

// Plays the player's character as someone on their first day does, without looking where the blade goes: it picks some
// spot on the screen and drags towards it for one to three seconds, from wherever the thumb went down, then lets go for
// half a second, and again. The driver's seed decides every drag, so that a seed plays alike each time.
class AimlessPlayer {
public:
    explicit AimlessPlayer(Driver& driver);

    // Plays until the match is over, and says so, or for that long. It waits through a countdown, and always ends with
    // the finger lifted.
    bool Play(float seconds = Driver::PATIENCE);

    // As the match ended: whether it was won, and the character's place in the ranking, 1 for the first.
    bool Won() const { return _won; }
    int Rank() const { return _rank; }

private:
    engine::Vec2 CharacterOnScreen() const;
    // Ticks until then, or until the match is over.
    void WaitUntil(double until);
    bool IsOver();
    float Between(float low, float high);

    Driver& _driver;
    std::mt19937_64 _random;
    bool _isOver = false;
    bool _won = false;
    int _rank = 0;
};

}  // namespace drive
