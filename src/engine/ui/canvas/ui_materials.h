#pragma once

#include <memory>

#include "engine/scene/engine.h"

namespace engine {

class Material;

// The materials that the interface picks by itself.
class UiMaterials : public Service {
public:
    UiMaterials();

    // For meshes that BuildTextMesh made, on a canvas.
    const std::shared_ptr<Material>& Letters() const { return _letters; }
    const std::shared_ptr<Material>& Grey() const { return _grey; }
    bool TurnsGrey(const Material* material) const;

private:
    std::shared_ptr<Material> _letters;
    std::shared_ptr<Material> _grey;
};

}  // namespace engine
