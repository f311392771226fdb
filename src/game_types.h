#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Every class of the game that content may name. Each folder keeps its own list, in its <folder>_types.cpp.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace game
