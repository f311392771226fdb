/*
 * Reads the fields of physics.yaml into one LayerRules object and writes it as the single asset at
 * LayerRules::ADDRESS, with the description's origin.
 */
#include "pack/settings/physics.h"

#include "engine/assets/fields.h"
#include "engine/physics/layer_rules.h"

namespace pack {

using namespace engine;

void PackPhysics(Packer& packer) {
    const Value description = packer.LoadYaml("physics.yaml");
    const auto rules = std::make_shared<LayerRules>();
    Fields::Read(*rules, description);
    packer.Write(LayerRules::ADDRESS, {rules}, description.GetOrigin());
}

}  // namespace pack
