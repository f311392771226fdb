#pragma once

#include <memory>
#include <string_view>

#include "engine/base/value.h"

namespace engine {
class Mesh;
}

namespace pack {

class Packer;

// A mesh with vertex colours from a list of parts (see docs/models.md).
std::shared_ptr<engine::Mesh> BuildMesh(const engine::Value& parts);
// Gives each node of the tree that has `parts` a renderer of them, in vertex colours and with the scenery's material.
engine::Value WithMeshes(engine::Value tree);

// Each entry under "models" in models/<kind>/*.yaml becomes "data/models/<kind>/<name>.prefab", with its texture if
// that kind has one.
void PackModels(Packer& packer);

}  // namespace pack
