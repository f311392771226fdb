#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/value.h"

namespace pack {

struct PackerFolders {
    std::string content;
    std::string output;
    // With either of these empty nothing is cached.
    std::string cache;
    std::string packerSource;
};

// What the recipes work with: it reads the content folder and writes bundles. A mistake in the content is a
// FormatError that names file and line (see Value::Fail). It needs a running engine, in which everything written so
// far can be found by its address.
class Packer {
public:
    struct Written {
        std::string fileName;
        uint32_t crc = 0;
        std::vector<std::string> dependencies;
        std::shared_ptr<engine::Bundle> bundle;
    };

    explicit Packer(PackerFolders folders) : _folders(std::move(folders)) {}

    const PackerFolders& Folders() const { return _folders; }

    // Reading. File names are relative to the content folder.

    // The files with that ending at any depth, sorted. A name that starts with "_" is only there to be imported and
    // is left out.
    std::vector<std::string> Files(std::string_view folder, std::string_view ending) const;
    bool HasFile(std::string_view file) const;
    // `wantedBy` is blamed when the file is missing.
    std::string ReadText(std::string_view file, const engine::Origin& wantedBy = {}) const;
    // With templates expanded and the palette's colours defined.
    engine::Value LoadYaml(std::string_view file) const;
    // The same for a document that was put together in code.
    engine::Value Expand(engine::Value document) const;
    static engine::Origin OriginOf(std::string_view file, int line = 1);

    // Writing. The file is only touched when it changes.

    // The main asset comes first. One without a name is named after the key.
    void Write(std::string_view key, const std::vector<std::shared_ptr<engine::Asset>>& assets,
               const engine::Origin& source = {});
    void WriteData(std::string_view key, engine::Bytes bytes, const engine::Origin& source = {});
    // By key.
    const std::map<std::string, Written>& AllWritten() const { return _written; }
    // Removes what earlier runs wrote and this one did not.
    void RemoveStaleFiles() const;

    bool HasAsset(std::string_view address) const { return engine::Use<engine::Assets>().Find(address) != nullptr; }

    template <class T>
    std::shared_ptr<T> RequireAsset(std::string_view address, const engine::Origin& wantedBy) const {
        auto asset = engine::Use<engine::Assets>().Find<T>(address);
        if (!asset) wantedBy.Fail("there is no asset '" + std::string(address) + "' of the kind needed here");
        return asset;
    }

    // The result of slow work, from the cache unless `input` or the code in the packer's subfolder `recipe` has
    // changed. Safe on any thread.
    engine::Bytes Cached(std::string_view recipe, engine::ByteView input,
                         const std::function<engine::Bytes()>& make) const;

private:
    PackerFolders _folders;
    std::map<std::string, Written> _written;
};

// "windows/home/ui_game_start.yaml" gives "ui_game_start".
std::string Stem(std::string_view path);

// Runs the jobs 0 to count - 1 on every core and rethrows the first failure. They must not touch the engine.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace pack
