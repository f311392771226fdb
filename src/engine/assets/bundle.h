#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// A group of assets that are stored and loaded together, the main asset first. Its key is an asset path in lower
// case. Every asset that it hands out keeps it open.
//
// On disk: the magic "ANVB", the body's size and its CRC-32, then the body: the key; the addresses of the assets of
// other bundles that it uses; the class and name of each of its own; and each one's fields.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    struct Encoded {
        Bytes bytes;
        uint32_t crc = 0;
        // The keys of the bundles that this one refers to.
        std::vector<std::string> dependencies;
    };

    // Gives the assets their addresses and stores them. Whatever they refer to that has no address is stored along
    // with them, unlisted.
    static Encoded Encode(std::string_view key, const std::vector<std::shared_ptr<Asset>>& assets);
    // The checked body of the bundle at that place in a file; nothing if it is missing or damaged. A `crc` of 0 is
    // not compared. Safe on any thread.
    static std::optional<Bytes> ReadBody(const std::string& file, uint32_t crc, uint64_t offset);
    // The same check without keeping the body: it is read a piece at a time into one buffer on the stack, so that
    // checking every bundle costs no memory.
    static bool IsWhole(const std::string& file, uint32_t crc, uint64_t offset);
    // Relative to the content folder.
    static std::string FileName(std::string_view key);

    const std::string& Key() const { return _key; }
    bool IsScene() const;
    std::shared_ptr<Asset> MainAsset() const;
    std::vector<std::shared_ptr<Asset>> AllAssets() const;
    std::shared_ptr<Asset> Find(std::string_view name) const;

private:
    friend class Assets;

    void Decode(BinaryReader& reader);
    void AssignAddresses() const;
    std::shared_ptr<Asset> Share(size_t index) const;

    std::string _key;
    uint32_t _crc = 0;
    std::vector<std::shared_ptr<Asset>> _listed;
};

}  // namespace engine
