/*
 * Declares the single call that registers this module's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterForgeMergeTypes(engine::TypeRegistry& types);

}  // namespace game
