#pragma once

namespace pack {

class Packer;

// Runs every recipe, each after those whose assets it refers to.
void PackEverything(Packer& packer);

}  // namespace pack
