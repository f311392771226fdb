/*
 * Declares the call that registers the home screens' component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterHomeTypes(engine::TypeRegistry& types);

}  // namespace game
