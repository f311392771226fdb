#pragma once

#include "engine/scene/engine.h"

namespace gm {

// The two switches of the match overlay's developer panel. Reach them with Use<GMData>().
struct GMData : engine::Service {
    bool enableAttackMove = true;
    bool enableCollideTime = true;
};

}  // namespace gm
