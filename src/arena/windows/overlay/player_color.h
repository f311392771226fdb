#pragma once

#include "engine/base/maths.h"

namespace game {

class PlayerEntity;

// The opaque colour by which the match's windows tell a character from the others.
engine::Color PlayerColor(const PlayerEntity& player);

}  // namespace game
