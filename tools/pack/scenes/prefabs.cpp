/*
 * Turns yaml descriptions of node trees into prefab and scene assets. Both kinds go through
 * WriteTree, which settles the key and the root's name before it parses and writes the tree;
 * WritePrefab offers the same to other recipes.
 */
#include "pack/scenes/prefabs.h"

#include "engine/assets/prefab.h"
#include "pack/models/models.h"

namespace pack {

using namespace engine;

namespace {

void WriteTree(Packer& packer, const std::shared_ptr<Prefab>& tree, Value description, std::string_view defaultKey) {
    const std::string key = description.Get("key", defaultKey).AsText();
    description.Take("key");
    if (!description.Has("name")) description.Set("name", Stem(key));
    tree->Parse(WithMeshes(description));
    packer.Write(key, {tree}, description.GetOrigin());
}

}  // namespace

void WritePrefab(Packer& packer, Value description, std::string_view defaultKey) {
    WriteTree(packer, std::make_shared<Prefab>(), std::move(description), defaultKey);
}

void PackPrefabs(Packer& packer) {
    for (const std::string& file : packer.Files("prefabs", ".yaml")) {
        WritePrefab(packer, packer.LoadYaml(file), "data/prefabs/" + Stem(file) + ".prefab");
    }
}

void PackScenes(Packer& packer) {
    for (const std::string& file : packer.Files("scenes", ".yaml")) {
        const std::string key = "data/gamescenes/" + Stem(file) + ".scene";
        WriteTree(packer, std::make_shared<SceneAsset>(), packer.LoadYaml(file), key);
    }
}

}  // namespace pack
