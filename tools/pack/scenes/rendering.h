#pragma once

namespace pack {

class Packer;

// Each entry under "shaders" in shaders/*.yaml becomes the built-in shader of that name.
void PackShaders(Packer& packer);
// Each entry under "materials" in materials/*.yaml becomes the built-in resource "mat/<name>".
void PackMaterials(Packer& packer);
// effects/<name>.yaml, a tree of nodes with particle systems, becomes "data/effects/<name>.prefab".
void PackEffects(Packer& packer);

}  // namespace pack
