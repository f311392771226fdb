/*
 * Registers the physics asset and components under the names that content uses for them, as in
 * `Body: {mass: 10}`.
 */
#include "engine/physics/physics_types.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_rules.h"
#include "engine/physics/slicing/cut_face_mapper.h"
#include "engine/physics/slicing/slicer.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    // The rules are an asset of their own, while the other types here are components that sit on
    // nodes.
    types.AddAsset<LayerRules>("LayerRules");
    types.AddComponent<Body>("Body");
    types.AddComponent<BoxCollider>("BoxCollider");
    types.AddComponent<HullCollider>("HullCollider");
    types.AddComponent<MeshCollider>("MeshCollider");
    types.AddComponent<Slicer>("Slicer");
    types.AddComponent<CutFaceMapper>("CutFaceMapper");
    types.AddComponent<WorldCutFaceMapper>("WorldCutFaceMapper");
}

}  // namespace engine
