#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/objects/object.h"

namespace engine {
class Material;
class Node;
class Texture;
}  // namespace engine

namespace framework {

// Packs the textures of many small objects into atlases, so that they draw with one material for each shader and
// texture size. Only textures of 128 or 256 texels square take part.
class DynamicCombiner {
public:
    using Textures = std::vector<std::shared_ptr<engine::Texture>>;
    // Gives the material for one atlas, a copy of `baseMat`. The keys count down from -1, clear of every item id.
    using MaterialSource =
        std::function<std::shared_ptr<engine::Material>(int key, const std::shared_ptr<engine::Material>& baseMat)>;

    // Gives the MeshRenderer of each object an atlas material and a mesh to match. Keep the atlases for ReleaseTexture.
    static Textures Combine(const std::vector<engine::Handle<engine::Node>>& objects,
                            const MaterialSource& itemMaterial);
    // Frees their pixels and empties the list. Objects that still exist get their own mesh and material back, so that
    // they can be pooled and combined again.
    static void ReleaseTexture(Textures& textures);
};

}  // namespace framework
