/*
 * Registers the navigation components by name, so that a scene description can ask for them; a
 * renamed string breaks descriptions using the old one.
 */
#include "engine/navigation/navigation_types.h"

#include "engine/assets/type_registry.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_mesh.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.AddComponent<NavigationMesh>("NavigationMesh");
    types.AddComponent<NavigationAgent>("NavigationAgent");
    types.AddComponent<NavigationObstacle>("NavigationObstacle");
}

}  // namespace engine
