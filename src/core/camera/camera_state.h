#pragma once

namespace game {

// How the camera frames the game: the home screen, the stage, a match, the gacha's presenter, a chapter battle.
enum class ECameraState { Normal, ForgeOrMerge, Match, Duck, Battle, Max };

}  // namespace game
