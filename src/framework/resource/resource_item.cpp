#include "framework/resource/resource_item.h"

#include <algorithm>
#include <utility>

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

// Tarjan's walk, with a stack of its own rather than recursion, since a damaged catalogue may chain every bundle.
std::unordered_set<uint32_t> FindCircles(const Catalogue& catalogue) {
    struct Mark {
        size_t order = 0;
        size_t lowest = 0;
        bool isOpen = true;
    };
    std::unordered_map<uint32_t, Mark> marks;
    std::vector<uint32_t> open;
    // The bundles on the way down, each with how many of its dependencies have been walked.
    std::vector<std::pair<uint32_t, size_t>> path;
    std::unordered_set<uint32_t> circles;

    const auto enter = [&](uint32_t hash) {
        marks.emplace(hash, Mark{marks.size(), marks.size()});
        open.push_back(hash);
        path.emplace_back(hash, 0);
    };
    for (const auto& entry : catalogue) {
        if (marks.contains(entry.first)) continue;
        enter(entry.first);
        while (!path.empty()) {
            const uint32_t hash = path.back().first;
            Mark& mark = marks.at(hash);
            const std::vector<uint32_t>& dependencies = catalogue.at(hash).dependencis;
            if (size_t& walked = path.back().second; walked < dependencies.size()) {
                const uint32_t next = dependencies[walked++];
                if (next == hash) circles.insert(hash);
                if (!catalogue.contains(next)) continue;
                if (const auto found = marks.find(next); found == marks.end()) {
                    enter(next);
                } else if (found->second.isOpen) {
                    mark.lowest = std::min(mark.lowest, found->second.order);
                }
                continue;
            }
            path.pop_back();
            if (!path.empty()) {
                Mark& caller = marks.at(path.back().first);
                caller.lowest = std::min(caller.lowest, mark.lowest);
            }
            if (mark.lowest != mark.order) continue;
            // The bundles opened since this one can all reach each other.
            auto first = open.end();
            while (*--first != hash) {
            }
            const bool isCircle = open.end() - first > 1;
            for (auto member = first; member != open.end(); ++member) {
                marks.at(*member).isOpen = false;
                if (isCircle) circles.insert(*member);
            }
            open.erase(first, open.end());
        }
    }
    return circles;
}

}  // namespace framework::resource
