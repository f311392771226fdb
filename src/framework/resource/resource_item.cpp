#include "framework/resource/resource_item.h"

#include "engine/scene/engine.h"
#include "framework/util.h"

namespace framework::resource {

using namespace engine;

const std::string& DefineConstant::StreammingAssetPath() {
    return Engine::Current().Settings().contentFolder;
}

const std::string& DefineConstant::PersistentAssetPath() {
    return Engine::Current().Settings().dataFolder;
}

ResourceItem ResourceItem::Read(BinaryReader& reader) {
    ResourceItem item;
    item.assetHash = reader.ReadUInt32();
    item.bundleName = reader.ReadString();
    item.md5 = reader.ReadString();
    item.crc = reader.ReadUInt32();
    item.offset = reader.ReadUInt64();
    item.dependencis.resize(reader.ReadCount(sizeof(uint32_t)));
    for (uint32_t& hash : item.dependencis) hash = reader.ReadUInt32();
    return item;
}

void ResourceItem::Write(BinaryWriter& writer) const {
    writer.WriteUInt32(assetHash);
    writer.WriteString(bundleName);
    writer.WriteString(md5);
    writer.WriteUInt32(crc);
    writer.WriteUInt64(offset);
    writer.WriteCount(dependencis.size());
    for (const uint32_t hash : dependencis) writer.WriteUInt32(hash);
}

Bytes EncodeCatalogue(const std::vector<ResourceItem>& items) {
    BinaryWriter writer;
    writer.WriteCount(items.size());
    for (const ResourceItem& item : items) item.Write(writer);
    Bytes stored = writer.Take();
    Util::E2(stored);
    return stored;
}

Catalogue DecodeCatalogue(Bytes stored) {
    Util::D2(stored);
    BinaryReader reader(stored);
    Catalogue catalogue;
    for (int left = reader.ReadCount(); left > 0; --left) {
        const ResourceItem item = ResourceItem::Read(reader);
        if (!catalogue.emplace(item.assetHash, item).second) throw FormatError("an asset hash is listed twice");
    }
    return catalogue;
}

}  // namespace framework::resource
