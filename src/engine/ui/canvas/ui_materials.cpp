/*
 * Loads both built-in materials once and refuses to construct without them, which lets the shader
 * comparison use the grey one unchecked.
 */
#include "engine/ui/canvas/ui_materials.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"

namespace engine {

UiMaterials::UiMaterials()
    : _letters(LoadBuiltIn<Material>("mat/letters")), _grey(LoadBuiltIn<Material>("mat/unavailable")) {
    if (!_letters || !_grey) throw FormatError("the materials of the interface are missing");
}

bool UiMaterials::TurnsGrey(const Material* material) const {
    return material && material->GetShader() == _grey->GetShader();
}

}  // namespace engine
