#pragma once

namespace game {

class PlayerBaseEntity;

// The burst in which a character dies, on the ground where it stands and in its own colour.
void ShowDeathBurst(const PlayerBaseEntity& player);

}  // namespace game
