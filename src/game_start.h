#pragma once

namespace game {

// Sets the game going in the running engine, for the real program and the driver alike. Throws StartError when its
// data files are missing, its data folder cannot be written to, or another copy of it is running.
void StartGame();

}  // namespace game
