#pragma once

namespace game {

// How a character or a blade is obtained: not at all, by merging or forging, or from the sign-in and the gacha.
enum class GetSource { None, Game, Activity };

}  // namespace game
