#pragma once

namespace engine {

class TypeRegistry;

// Every engine class that content may name. Each folder keeps its own list, in its <folder>_types.cpp.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
