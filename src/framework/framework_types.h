/*
 * Declares the one call that registers the framework's types by name.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& types);

}  // namespace framework
