/*
 * Enters the render assets and components in a type registry, each under a text name.
 */
#include "engine/render/render_types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// The names are strings of their own, so renaming a class does not change them. Renderer is
// abstract and is not entered; its concrete kinds are.
void RegisterRenderTypes(TypeRegistry& types) {
    types.AddAsset<Material>("Material");
    types.AddAsset<Mesh>("Mesh");
    types.AddAsset<Shader>("Shader");
    types.AddAsset<Texture>("Texture");

    types.AddComponent<Atmosphere>("Atmosphere");
    types.AddComponent<Camera>("Camera");
    types.AddComponent<Light>("Light");
    types.AddComponent<MeshRenderer>("MeshRenderer");
    types.AddComponent<ParticleSystem>("ParticleSystem");
    types.AddComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    types.AddComponent<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
