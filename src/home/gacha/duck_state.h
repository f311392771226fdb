#pragma once

#include <functional>

namespace game {

// The states of the gacha's presenter. Fixed is where she stays once the draw is made.
enum class EDuckState { None, Enter, Idle, Lottery, Fixed, Max };

// Hears of the end of her entrance (Enter, Idle) and of the draw (Lottery, Fixed).
using OnDuckStateChange = std::function<void(EDuckState before, EDuckState now)>;

}  // namespace game
