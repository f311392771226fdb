#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/bytes.h"

namespace framework::resource {

// Where the catalogue and the bundles are.
struct DefineConstant {
    static constexpr std::string_view RESOURCE_INFO_FILE_NAME = "rci.bytes";
    // The built-in resource that holds the catalogue: the above without its ending.
    static constexpr std::string_view RESOURCE_INFO_ASSET = "rci";
    static constexpr std::string_view RESOURCE_COMBINE_FILE_NAME = "main.d";

    // The bundles that came with the game.
    static const std::string& StreammingAssetPath();
    // The data folder. A bundle here takes the place of the one that came with the game.
    static const std::string& PersistentAssetPath();
};

// One record of the catalogue: where the bundle of an asset path is, and what must be loaded before it.
struct ResourceItem {
    static ResourceItem Read(engine::BinaryReader& reader);
    void Write(engine::BinaryWriter& writer) const;

    uint32_t assetHash = 0;
    std::string bundleName;
    std::string md5;
    // 0 is not checked.
    uint32_t crc = 0;
    // Of the bundle within its file.
    uint64_t offset = 0;
    std::vector<uint32_t> dependencis;
};

// By asset hash.
using Catalogue = std::unordered_map<uint32_t, ResourceItem>;

// The catalogue as it is stored, scrambled. Decoding throws FormatError on damage or a repeated hash.
engine::Bytes EncodeCatalogue(const std::vector<ResourceItem>& items);
Catalogue DecodeCatalogue(engine::Bytes stored);
// The bundles that depend on themselves, directly or through others. None of them could ever be loaded, as each would
// wait for itself. Hashes that the catalogue lacks lead nowhere.
std::unordered_set<uint32_t> FindCircles(const Catalogue& catalogue);

}  // namespace framework::resource
