#pragma once

#include "engine/scene/component.h"

namespace engine {

// A component that moves on by the game's time in the animation phase of every tick, while it is active and enabled,
// on screen or not.
class Animated : public Component {
protected:
    void OnEnable() override;

private:
    friend class AnimationStepper;

    virtual void Advance(float seconds) = 0;

    bool _isListed = false;
};

}  // namespace engine
