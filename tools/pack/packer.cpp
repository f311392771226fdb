/*
 * Reads content files for the recipes, expands their templates and writes the resulting assets as
 * bundles. Each successful Write is recorded by its key in lower case, and that record serves both
 * to refuse a second bundle of the same key and to tell which output files are stale. Slow work
 * can go through Cached, which names its files by a hash of all that the result depends on, and
 * ParallelFor spreads jobs over threads.
 */
#include "pack/packer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/base/strings.h"
#include "engine/base/system/files.h"
#include "pack/text/templates.h"
#include "pack/text/yaml.h"

namespace pack {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view PALETTE_FILE = "palette.yaml";

// Relative to `root`, and sorted.
std::vector<std::string> ListFiles(const std::string& root, std::string_view folder = {}) {
    std::vector<std::string> files;
    // With an error code to fill, a folder that does not exist gives an empty list and no
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(JoinPath(root, folder), missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root));
    }
    // Directories come in no fixed order, and Cached needs the same order each time to arrive at
    // the same hash.
    std::ranges::sort(files);
    return files;
}

Value ReadYaml(const Packer& packer, const Value& name) {
    return ParseYaml(packer.ReadText(name.AsText(), name.GetOrigin()), JoinPath("content", name.AsText()));
}

// FNV-1a.
uint64_t Hash(ByteView bytes, uint64_t hash = 0xCBF29CE484222325) {
    for (const uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

}  // namespace

std::vector<std::string> Packer::Files(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> files = ListFiles(_folders.content, folder);
    std::erase_if(files,
                  [&](const std::string& file) { return !file.ends_with(ending) || Stem(file).starts_with('_'); });
    return files;
}

bool Packer::HasFile(std::string_view file) const {
    return FileExists(JoinPath(_folders.content, file));
}

std::string Packer::ReadText(std::string_view file, const Origin& wantedBy) const {
    const std::optional<Bytes> bytes = ReadFile(JoinPath(_folders.content, file));
    if (!bytes) wantedBy.Fail(fmt::format("cannot read content/{}", file));
    return std::string(AsText(*bytes));
}

Value Packer::LoadYaml(std::string_view file) const {
    return Expand(ReadYaml(*this, file));
}

Value Packer::Expand(Value document) const {
    if (document.IsMap() && HasFile(PALETTE_FILE)) {
        Value imports = document.Take("import");
        // The palette goes before the document's own imports, so a list of "a.yaml" becomes
        // "palette.yaml", "a.yaml".
        imports.EditList().insert(imports.EditList().begin(), PALETTE_FILE);
        document.Set("import", std::move(imports));
    }
    // Imports are read with ReadYaml and not LoadYaml, which would add the palette again, even to
    // the palette itself, without end.
    return ExpandTemplates(std::move(document), [this](const Value& name) { return ReadYaml(*this, name); });
}

Origin Packer::OriginOf(std::string_view file, int line) {
    return {std::make_shared<const std::string>(JoinPath("content", file)), line};
}

void Packer::Write(std::string_view key, const std::vector<std::shared_ptr<Asset>>& assets, const Origin& source) {
    // Keys that differ only in case count as the same.
    if (_written.contains(ToLower(key))) source.Fail(fmt::format("'{}' is made twice", key));
    if (assets.empty()) source.Fail(fmt::format("'{}' has no assets", key));
    // The name is given before the check for repeats, so that another asset with the same name as
    // the key's stem is caught.
    if (assets.front()->Name().empty()) assets.front()->SetName(Stem(key));
    std::set<std::string> names;
    for (const auto& asset : assets) {
        if (!names.insert(asset->Name()).second) source.Fail(fmt::format("'{}' holds '{}' twice", key, asset->Name()));
    }

    Bundle::Encoded encoded = Bundle::Encode(key, assets);
    const std::string fileName = Bundle::FileName(key);
    const std::string path = JoinPath(_folders.output, fileName);
    // A file that cannot be read compares as different and is written.
    if (ReadFile(path) != encoded.bytes && !WriteFile(path, encoded.bytes)) source.Fail("cannot write " + path);

    // Reading it back proves that the game can, and lets later recipes refer to it.
    std::shared_ptr<Bundle> bundle = Use<Assets>().Open(path);
    if (!bundle) source.Fail(fmt::format("'{}' cannot be read back", key));
    // Reached only once the bundle was written and read back, so AllWritten holds no failed ones.
    _written[ToLower(key)] = {fileName, encoded.crc, std::move(encoded.dependencies), std::move(bundle)};
}

void Packer::WriteData(std::string_view key, Bytes bytes, const Origin& source) {
    Write(key, {std::make_shared<DataAsset>(std::move(bytes))}, source);
}

// Call this after the last Write, since a bundle not yet recorded counts as stale. Files without a
// bundle's ending are left alone.
void Packer::RemoveStaleFiles() const {
    std::set<std::string> current;
    for (const auto& [key, written] : _written) current.insert(written.fileName);
    for (const std::string& file : ListFiles(_folders.output)) {
        if (file.ends_with(Bundle::FileName("")) && !current.contains(file))
            RemoveFile(JoinPath(_folders.output, file));
    }
}

Bytes Packer::Cached(std::string_view recipe, ByteView input, const std::function<Bytes()>& make) const {
    if (_folders.cache.empty() || _folders.packerSource.empty()) return make();
    uint64_t hash = Hash(input);
    for (const std::string& file : ListFiles(_folders.packerSource, recipe)) {
        // The code counts as well as the input, so an edit to any file of the recipe leads to a
        // new name. A file that cannot be read counts as empty.
        hash = Hash(ReadFile(JoinPath(_folders.packerSource, file)).value_or(Bytes()), hash);
    }
    const std::string path = JoinPath(_folders.cache, fmt::format("{}/{:016x}", recipe, hash));
    if (std::optional<Bytes> cached = ReadFile(path)) return std::move(*cached);

    // Several builds may share the cache, so each writes under a name of its own. A failure only costs time.
    Bytes made = make();
    const std::string own = fmt::format("{}.{}", path, gettid());
    // Renaming swaps the file in as a whole, so another build never reads half a result.
    if (WriteFile(own, made)) std::rename(own.c_str(), path.c_str());
    return made;
}

std::string Stem(std::string_view path) {
    return fs::path(path).stem();
}

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
    // One slot for each job, so no two threads write to the same one.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each worker takes the next free index until none is left. A failed job does not stop the
        // others.
        for (size_t index; (index = next++) < count;) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    // The number of cores may be reported as 0 when it is unknown, hence at least one worker.
    std::vector<std::jthread> workers(Clamp<size_t>(std::thread::hardware_concurrency(), 1, count));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying the threads joins them, so all the slots are final before they are read.
    workers.clear();
    for (const std::exception_ptr& failure : failures) {
        // The first by index and not by time, so the same mistakes give the same message whatever
        // the threads did.
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace pack
