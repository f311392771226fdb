#include "game_types.h"

namespace game {

void RegisterGameTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace game
