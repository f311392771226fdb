#pragma once

#include "pack/packer.h"

namespace pack {

// physics.yaml becomes the engine's LayerRules.
void PackPhysics(Packer& packer);

}  // namespace pack
