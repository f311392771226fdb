/*
 * Turns the packer's record of written bundles into one encoded list of resource items, each with
 * the hash of its key, its file name, its checksums and the hashes of what it depends on. The
 * record is read at the moment of the call, so this has to run after everything that belongs in
 * the list has been written.
 */
#include "pack/catalogue.h"

#include <fmt/core.h>

#include "engine/base/system/files.h"
#include "framework/resource/resource_item.h"
#include "framework/util.h"
#include "pack/packer.h"

namespace pack {

using namespace engine;
using namespace framework;
using namespace framework::resource;

namespace {

bool IsListed(std::string_view key) {
    return key.starts_with("data/");
}

ResourceItem MakeItem(const Packer& packer, std::string_view key, const Packer::Written& written) {
    ResourceItem item{.assetHash = Util::Path2Hash(key), .bundleName = written.fileName, .crc = written.crc};
    // The MD5 is worked out from the file on disk, so the bundle must already lie in the output
    // folder under its written name.
    item.md5 = Util::BytesToMd5(ReadFile(JoinPath(packer.Folders().output, written.fileName)).value());
    // The engine opens built-in dependencies by itself.
    for (const std::string& dependency : written.dependencies) {
        if (IsListed(dependency)) item.dependencis.push_back(Util::Path2Hash(dependency));
    }
    return item;
}

}  // namespace

void PackCatalogue(Packer& packer) {
    std::vector<ResourceItem> items;
    std::map<uint32_t, std::string_view> keysByHash;
    for (const auto& [key, written] : packer.AllWritten()) {
        if (!IsListed(key)) continue;
        items.push_back(MakeItem(packer, key, written));
        // emplace leaves an earlier holder of the hash in place and returns it, which lets the
        // message name both keys.
        const auto [holder, isNew] = keysByHash.emplace(items.back().assetHash, key);
        if (!isNew) throw FormatError(fmt::format("'{}' and '{}' have the same hash; rename one", holder->second, key));
    }
    packer.WriteData(DefineConstant::RESOURCE_INFO_ASSET, EncodeCatalogue(items));
}

}  // namespace pack
