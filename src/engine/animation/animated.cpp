/*
 * Keeps a list of the enabled Animated components and advances them by the tick's time. OnEnable
 * adds a component. Nothing is removed on disable: Step drops what is gone or inactive on its next
 * pass.
 */
#include "engine/animation/animated.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace engine {

// Advances the animated components, in the order they were enabled.
class AnimationStepper : public Service {
public:
    void Add(Animated& animated) {
        if (!std::exchange(animated._isListed, true)) _listed.push_back(&animated);
    }

private:
    void Step(Phase phase) override {
        if (phase != Phase::Animation) return;
        const float seconds = Time::Delta();
        // Goes by index, since Advance may enable other components, and a growing vector would
        // invalidate iterators.
        for (size_t i = 0; i < _listed.size(); ++i) {
            Animated* animated = _listed[i];
            if (animated) animated->_isListed = animated->IsActiveAndEnabled();
            if (animated && animated->_isListed) {
                Guarded("animation", [&] { animated->Advance(seconds); });
            } else {
                // Only cleared here, so that the indices hold until the loop ends.
                _listed[i] = nullptr;
            }
        }
        std::erase(_listed, nullptr);
    }

    std::vector<Handle<Animated>> _listed;
};

void Animated::OnEnable() {
    Use<AnimationStepper>().Add(*this);
}

}  // namespace engine
