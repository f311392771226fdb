#pragma once

#include "engine/scene/component.h"

namespace game {

// Carries the scene's audio listener along with a target, or with the local player while it has none. With neither it
// stays where it is.
class FollowListener : public engine::Component {
public:
    void SetTarget(engine::Handle<engine::Node> target) { _target = target; }

private:
    void Update() override;

    engine::Handle<engine::Node> _target;
};

}  // namespace game
