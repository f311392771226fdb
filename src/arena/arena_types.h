/*
 * Declares the arena's registration function; a forward declaration of the registry is enough.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterArenaTypes(engine::TypeRegistry& types);

}  // namespace game
