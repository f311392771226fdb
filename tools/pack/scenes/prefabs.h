#pragma once

#include <string_view>

#include "pack/packer.h"

namespace pack {

// Writes the tree of nodes that `description` holds (see Prefab::Parse). Its entry "key" is the asset path, and
// `defaultKey` stands in when there is none. The root is named after the key unless it has a name.
void WritePrefab(Packer& packer, engine::Value description, std::string_view defaultKey);

// prefabs/<name>.yaml becomes "data/prefabs/<name>.prefab".
void PackPrefabs(Packer& packer);
// scenes/<name>.yaml becomes "data/gamescenes/<name>.scene".
void PackScenes(Packer& packer);

}  // namespace pack
